#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Engine/Content/SceneManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputState.h"
#include "Engine/Platform/Application.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/Common/Script/VibratorHelper.h"
#include "support/TestWorld.h"

namespace screens_test {

constexpr const char* kNewPlayer =
    R"({"time":{"hour":6,"minute":0,"second":0.0,"normalize":0.25},"catCoins":0,"cats":[],"items":[],)"
    R"("textTemplate":{"templateKeys":[],"template":"","typingIndex":0},"shopTextUnlocked":false,)"
    R"("shopCatUnlocked":false,"shopItemUnlocked":false})";
constexpr const char* kNewSetting = R"({"volumeOfMusic":0.0,"volumeOfSfx":0.0,"vibrate":true})";

// The game started from its first scene with the real content, driven through the pointer and
// the event system as a player would.
class GameScreens : public testing_support::TestWorld {
 protected:
  // Boots the first scene and lets the main menu finish fading in.
  void StartGame() {
    ASSERT_TRUE(engine::SceneManager::LoadScene("Main")) << LogText();
    Frames(30);
    ASSERT_NE(controller(), nullptr) << LogText();
  }
  void TearDown() override {
    VibratorHelper::enable = true;
    engine::Application::ResetQuitRequest();
    TestWorld::TearDown();
  }

  static ThimbleworthProjectController* controller() {
    return Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
  }
  static Quilmar::UIManager& windows() {
    return *Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager;
  }
  static engine::AudioMixer& mixer() {
    return *Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager->mixer;
  }
  static float Parameter(const char* name) {
    float value = 1e9f;
    mixer().GetFloat(name, value);
    return value;
  }
  // An object of a window's tree by its path from the window ("Panel/Buttons/Setting").
  static engine::GameObject* Part(const std::string& window, const std::string& path) {
    engine::GameObject* found = windows().GetWindow(window)->gameObject()->Find(path);
    EXPECT_NE(found, nullptr) << window << "/" << path;
    return found;
  }

  // A point of a UI object in screen pixels (y down); (0.5, 0.5) is its centre.
  static glm::vec2 ScreenPoint(engine::GameObject* object, glm::vec2 fraction = {0.5f, 0.5f}) {
    auto corners = static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners();
    const glm::vec2 lo(corners[0]), hi(corners[2]);
    const glm::vec2 p = lo + (hi - lo) * fraction;
    return {p.x, engine::UISystem::Get().screenSize().y - p.y};
  }
  void Press(glm::vec2 screen) {
    engine::InputState::SimulatePointerMove(screen);
    engine::InputState::SimulateMouseButton(engine::MouseButton::Left, true);
    Frames(1);
  }
  void Release() {
    engine::InputState::SimulateMouseButton(engine::MouseButton::Left, false);
    Frames(1);
  }
  // Down and up on the centre of a window's part, then the animations it starts play out.
  void Click(const std::string& window, const std::string& path) {
    Press(ScreenPoint(Part(window, path)));
    Release();
    Frames(20);
  }

  std::string ReadFile(const std::string& name) const {
    std::ifstream in(dataDir() / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // The index of the first captured line that contains `fragment`, or -1.
  static int LineOf(const std::string& fragment) {
    const auto& lines = engine::Log::Captured();
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
    return -1;
  }
};

}  // namespace screens_test
