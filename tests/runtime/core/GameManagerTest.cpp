/*
 * Tests the life of the game manager and the controllers it ticks. The manager appears on demand,
 * from a scene load, an instance request or a controller's Start, and makes a core object holding
 * the shared services. Started controllers go into its list, are ticked from the back each frame
 * and leave again through End or UnRegisterController. The tests watch this through gTicks, which
 * they clear before the frames they measure, and through RootsNamed, which counts the managers
 * that exist. The last test covers the settings resource.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Content/SceneManager.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Runtime/Core/QuilmarGameSettings.h"
#include "support/TestWorld.h"

namespace {

using Quilmar::CoreController;
using Quilmar::GameController;
using Quilmar::GameManager;
using Quilmar::MonoSingleton;

// Controllers append their name here when ticked, so the order of entries is the order of the
// updates.
std::vector<std::string> gTicks;

class NamedController : public GameController {
 public:
  explicit NamedController(std::string n) : name(std::move(n)) {}
  std::string name;
  bool unregisterSelf = false;
  void Update() override {
    gTicks.push_back(name);
    // The name is recorded first, so the frame in which a controller ends itself still shows its
    // tick. End changes the manager's list while that list is being walked.
    if (unregisterSelf) End();
  }
};

// Adds nothing but a distinct derived type, for lookups that ask by the base class.
class LateController : public NamedController {
 public:
  using NamedController::NamedController;
};

class OtherController : public GameController {};

using GameManagerTest = testing_support::TestWorld;

std::vector<engine::GameObject*> RootsNamed(const std::string& name) {
  std::vector<engine::GameObject*> found;
  auto& w = engine::World::current();
  // Both scenes are searched because the manager lives in the persistent one, while a stray copy
  // could stand in the active one. Destroyed roots may still be listed, hence the alive check.
  for (auto* scene : {&w.activeScene(), &w.persistentScene()})
    for (auto* root : scene->rootObjects())
      if (root->alive() && root->name() == name) found.push_back(root);
  return found;
}

TEST_F(GameManagerTest, TheFirstSceneBringsUpOneManagerWithTheCoreObject) {
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main")) << LogText();
  Frames(3);
  auto managers = RootsNamed("GameManager");
  ASSERT_EQ(managers.size(), 1u) << LogText();
  engine::GameObject* manager = managers[0];
  EXPECT_EQ(manager->scene(), &world->persistentScene());
  ASSERT_EQ(manager->transform()->childCount(), 1u);
  engine::GameObject* core = manager->transform()->GetChild(0)->gameObject();
  auto* coreController = core->GetComponent<CoreController>();
  ASSERT_NE(coreController, nullptr);
  // The singleton must be the component on the manager's child, not another one made by the
  // request.
  EXPECT_EQ(MonoSingleton<CoreController>::instance().get(), coreController);
  EXPECT_TRUE(coreController->cameraController);
  EXPECT_TRUE(coreController->cameraController->mainCamera);
  // A later request finds the same manager.
  EXPECT_EQ(GameManager::instance()->gameObject(), manager);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
  // It survives a scene change.
  ASSERT_TRUE(engine::SceneManager::LoadScene("Main"));
  // Exactly one shows both that the manager was not lost with the old scene and that the new load
  // made no second.
  EXPECT_EQ(RootsNamed("GameManager").size(), 1u);
}

TEST_F(GameManagerTest, StartingAControllerCreatesTheManagerAndRegistersIt) {
  // Controllers must be held by a shared pointer before Start; the test below shows the refusal
  // otherwise.
  auto controller = std::make_shared<NamedController>("A");
  controller->Start();
  EXPECT_TRUE(controller->running);
  EXPECT_EQ(RootsNamed("GameManager").size(), 1u);
  EXPECT_EQ(GameManager::instance()->GetController<NamedController>(), controller.get());
  EXPECT_TRUE(MonoSingleton<CoreController>::instance());
}

TEST_F(GameManagerTest, AControllerNotOwnedByASharedPointerRefusesToStartAndStaysStopped) {
  NamedController loose("loose");
  try {
    loose.Start();
    FAIL() << "a controller without an owner started";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("std::shared_ptr"), std::string::npos) << e.what();
  }
  // A failed Start must leave neither the flag set nor an entry in the manager's list.
  EXPECT_FALSE(loose.running);
  EXPECT_EQ(GameManager::instance()->GetController<NamedController>(), nullptr);
}

TEST_F(GameManagerTest, ControllersTickLastRegisteredFirstAndMaySelfUnregister) {
  auto a = std::make_shared<NamedController>("A");
  auto b = std::make_shared<NamedController>("B");
  auto c = std::make_shared<NamedController>("C");
  a->Start();
  b->Start();
  c->Start();
  gTicks.clear();
  Frames(1);
  EXPECT_EQ(gTicks, (std::vector<std::string>{"C", "B", "A"}));

  c->unregisterSelf = true;
  gTicks.clear();
  Frames(1);
  // C removes itself in the middle of the walk, and B and A must still get their turn in the same
  // frame. Walking from the back keeps the entries not yet visited in place.
  EXPECT_EQ(gTicks, (std::vector<std::string>{"C", "B", "A"}));
  gTicks.clear();
  Frames(1);
  EXPECT_EQ(gTicks, (std::vector<std::string>{"B", "A"}));

  // Started twice: ticked twice; one End removes one entry. Not running: skipped but kept.
  a->Start();
  gTicks.clear();
  Frames(1);
  // The list is now A, B, A, and it reads the same from the back.
  EXPECT_EQ(gTicks, (std::vector<std::string>{"A", "B", "A"}));
  a->End();  // removes the first entry; A is no longer running, B is still
  gTicks.clear();
  Frames(1);
  EXPECT_EQ(gTicks, (std::vector<std::string>{"B"}));
  b->running = false;
  gTicks.clear();
  Frames(1);
  EXPECT_TRUE(gTicks.empty());
  // B and the remaining A are both stopped but still listed: a stopped controller loses its ticks,
  // not its place.
  EXPECT_EQ(GameManager::instance()->gameControllers.size(), 2u);
}

TEST_F(GameManagerTest, UnregisteringTakesTheControllersFirstEntry) {
  auto a = std::make_shared<NamedController>("A");
  auto b = std::make_shared<NamedController>("B");
  a->Start();
  b->Start();
  a->Start();  // A, B, A
  // Called directly instead of through End, so A keeps running and its remaining entry still
  // ticks.
  GameManager::instance()->UnRegisterController(a.get());
  // B, A ticks A first; taking the last entry would have left A, B, which ticks B first.
  gTicks.clear();
  Frames(1);
  EXPECT_EQ(gTicks, (std::vector<std::string>{"A", "B"}));
}

TEST_F(GameManagerTest, GetControllerGivesTheFirstRegisteredOfTheClassOrOfADerivedOne) {
  auto derived = std::make_shared<LateController>("derived");
  auto plain = std::make_shared<NamedController>("plain");
  derived->Start();
  plain->Start();
  // The derived controller was registered first and counts as an answer for its base class, so it
  // comes before the plain one.
  EXPECT_EQ(GameManager::instance()->GetController<NamedController>(), derived.get());
  EXPECT_EQ(GameManager::instance()->GetController<LateController>(), derived.get());
  derived->End();
  auto second = std::make_shared<NamedController>("second");
  second->Start();
  // With the derived one gone, plain stands ahead of second and is the answer.
  EXPECT_EQ(GameManager::instance()->GetController<NamedController>(), plain.get());
  EXPECT_EQ(GameManager::instance()->GetController<LateController>(), nullptr);
}

TEST_F(GameManagerTest, AClassRememberedAsABasesAnswerIsOnlyTakenForControllersOfThatClass) {
  auto other = std::make_shared<OtherController>();
  auto derived = std::make_shared<LateController>("derived");
  other->Start();
  derived->Start();
  // The first ask finds the derived class by a cast and remembers it; the second goes by that
  // class, and neither may take the unrelated controller standing first.
  EXPECT_EQ(GameManager::instance()->GetController<NamedController>(), derived.get());
  EXPECT_EQ(GameManager::instance()->GetController<NamedController>(), derived.get());
  EXPECT_EQ(GameManager::instance()->GetController<OtherController>(), other.get());
}

TEST_F(GameManagerTest, GetControllerBeforeAnyRegistrationIsNone) {
  EXPECT_EQ(GameManager::instance()->GetController<NamedController>(), nullptr);
}

TEST_F(GameManagerTest, TouchWhileTheManagerLivesCreatesNothing) {
  GameManager::Touch();
  GameManager::Touch();
  EXPECT_EQ(RootsNamed("GameManager").size(), 1u);
  // Destroyed: counts as absent, and the next request makes a new one.
  engine::GameObject::Destroy(GameManager::instance()->gameObject());
  Frames(1);
  GameManager::Touch();
  // One live root means that the destroyed manager was replaced, and replaced once.
  EXPECT_EQ(RootsNamed("GameManager").size(), 1u);
}

TEST_F(GameManagerTest, AHandPlacedManagerIsNotTheInstanceAndTheLastCoreObjectWins) {
  auto* placed = engine::GameObject::Create("Placed");
  auto* placedManager = placed->AddComponent<GameManager>();
  auto firstCore = MonoSingleton<CoreController>::instance();
  ASSERT_TRUE(firstCore);  // its own wake made a core object
  // This request makes a second manager, whose own core object then takes over as the singleton.
  // The next check depends on it having run.
  EXPECT_NE(GameManager::instance(), placedManager);
  EXPECT_NE(MonoSingleton<CoreController>::instance().get(), firstCore.get());  // the second one woke last
  // The hand-placed object is named "Placed", so only the manager made on request is counted.
  EXPECT_EQ(RootsNamed("GameManager").size(), 1u);
}

TEST_F(GameManagerTest, SettingsComeFromTheResourceAndAreLookedForAgainWhileMissing) {
  auto settings = Quilmar::QuilmarGameSettings::GetSettings();
  ASSERT_NE(settings, nullptr);
  EXPECT_EQ(settings->screenResolution, glm::ivec2(1920, 1080));
  // Gives up the test's own hold on the settings before the world and its content are replaced.
  settings.reset();

  NewWorld();
  UseContent({});
  EXPECT_EQ(Quilmar::QuilmarGameSettings::GetSettings(), nullptr);
  // Asking twice before the content arrives shows that a miss is not remembered; otherwise the
  // lookup below would still give null.
  EXPECT_EQ(Quilmar::QuilmarGameSettings::GetSettings(), nullptr);
  UseContent(
      {{"Resources/QuilmarGameSettings.json", R"({"$type":"QuilmarGameSettings","screenResolution":[1280,720]})"}});
  auto later = Quilmar::QuilmarGameSettings::GetSettings();
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(later->screenResolution, glm::ivec2(1280, 720));
}

}  // namespace
