#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputState.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "support/TestWorld.h"

namespace {

using Quilmar::InputManager;
using Ctx = InputManager::CallbackContext;

std::vector<std::string> gCalls;

struct Probe {
  std::string name;
  bool blocks = false;
  void Handle(Ctx context, bool& block) {
    const char* phase = context.started() ? "started" : context.performed() ? "performed" : "cancelled";
    gCalls.push_back(name + ":" + phase);
    if (blocks) block = true;
  }
  InputManager::InputHandle handle() { return {this, &Probe::Handle}; }
};

class InputManagerTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Quilmar::GameManager::Touch();
    input = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->inputManager.get();
    ASSERT_NE(input, nullptr);
    gCalls.clear();
  }
  void PressAndReleaseEscape() {
    engine::InputState::SimulateKey(engine::Key::Escape, true);
    Frames(1);
    engine::InputState::SimulateKey(engine::Key::Escape, false);
    Frames(1);
  }
  InputManager* input = nullptr;
};

TEST_F(InputManagerTest, APressAndReleaseRunBothChainsForEveryPhase) {
  Probe global{"G"}, bound{"X"};
  input->BindAll(global.handle(), false);
  input->Bind("Cancel", bound.handle(), false);
  PressAndReleaseEscape();
  EXPECT_EQ(gCalls, (std::vector<std::string>{"G:started", "X:started", "G:performed", "X:performed", "G:cancelled",
                                              "X:cancelled"}));
}

TEST_F(InputManagerTest, ABlockingGlobalHandlerStopsTheRest) {
  Probe a{"A", true}, b{"B"}, x{"X"};
  input->BindAll(a.handle(), false);
  input->BindAll(b.handle(), false);
  input->Bind("Cancel", x.handle(), false);
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"A:started", "A:performed"}));
}

TEST_F(InputManagerTest, BindingToTheFrontAndTwiceAndUnbindingOnce) {
  Probe h{"H"}, g{"G"};
  input->Bind("Cancel", h.handle(), true);  // a new chain: toFirst makes no difference
  input->Bind("Cancel", g.handle(), true);
  input->Bind("Cancel", h.handle(), false);
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"G:started", "H:started", "H:started", "G:performed", "H:performed",
                                              "H:performed"}));
  gCalls.clear();
  input->Unbind("Cancel", h.handle());  // the first entry goes
  input->Unbind("Cancel", g.handle());
  engine::InputState::SimulateKey(engine::Key::Escape, false);
  Frames(1);
  EXPECT_EQ(gCalls, (std::vector<std::string>{"H:cancelled"}));
}

TEST_F(InputManagerTest, ModesKeyTextsAndPressQueries) {
  EXPECT_EQ(input->CurMode(), InputManager::InputMode::GamePlay);
  input->SwitchMode(InputManager::InputMode::UI);
  EXPECT_EQ(input->CurMode(), InputManager::InputMode::UI);
  EXPECT_EQ(input->GetKeyString("Cancel"), "Escape");
  EXPECT_EQ(input->GetKeyString("Jump"), "");
  EXPECT_EQ(input->GetKeyString("Jump"), "");
  EXPECT_FALSE(input->IsKeyPress("Cancel"));
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  EXPECT_TRUE(input->IsKeyPress("Cancel"));
  EXPECT_FALSE(input->IsKeyPress("Jump"));
}

InputManager* gChanged = nullptr;
void ChangeChain(Ctx, bool&) { gChanged->BindAll(InputManager::InputHandle(), false); }

TEST_F(InputManagerTest, AHandlerThatChangesItsChainFailsThatDispatch) {
  gChanged = input;
  input->BindAll(&ChangeChain, false);
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1);
  EXPECT_TRUE(engine::Log::Contains("changed while it was being walked", engine::LogLevel::Error)) << LogText();
}

}  // namespace
