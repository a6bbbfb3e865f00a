#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Content/SceneManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/InputState.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Runtime/Audio/AudioController.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/Common/Script/VibratorHelper.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/Main/Script/UI_Mainmenu.h"
#include "support/NewGameFiles.h"
#include "support/TestWorld.h"

namespace screens_test {

using testing_support::kNewPlayer;
using testing_support::kNewSetting;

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

  // A new game, started through the menu's start button, its opening played out.
  void Play() {
    StartGame();
    if (!HasFatalFailure()) PressStart();
  }
  // The menu's start button pressed (after StartGame, once the record is set up as wanted).
  void PressStart() {
    Click("UI_Mainmenu", "Panel/Buttons/StartGame");
    hud = windows().GetWindow<UI_HUD>("UI_HUD");
    ASSERT_NE(hud, nullptr);
    ASSERT_TRUE(hud->showing());
  }
  // The menu's start handler with no frame after it, so that the test runs every frame of the
  // play screen from its first one on.
  void StartWithoutFrames() {
    StartGame();
    if (HasFatalFailure()) return;
    windows().GetWindow<UI_Mainmenu>("UI_Mainmenu")->OnBtn_StartGame();
    hud = windows().GetWindow<UI_HUD>("UI_HUD");
    ASSERT_NE(hud, nullptr);
  }
  SaveDataPlayer& player() { return *controller()->savePlayer; }
  void Own(const std::string& key) { player().textTemplate->AddTemplate(*TextTemplateData::datas().Find(key)); }
  std::shared_ptr<::Cat> Hire(const char* key) {
    auto cat = std::make_shared<::Cat>();
    cat->SetUp(*CatData::datas().Find(key));
    player().cats.push_back(cat);
    return cat;
  }
  // An item of that kind owned from now on (started only by the next show's opening).
  std::shared_ptr<Item> Equip(const char* key) {
    auto item = Item::CreateItem(*ItemData::datas().Find(key));
    player().items.push_back(item);
    return item;
  }
  // Players of that preset sounding now.
  static int Playing(const std::string& preset) {
    int count = 0;
    auto* audio = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager.get();
    for (engine::Transform* child : audio->transform()->children())
      if (auto* p = child->gameObject()->GetComponent<Quilmar::AudioController>())
        if (p->audioSource && p->setting && p->setting->name() == preset && p->audioSource->isPlaying()) ++count;
    return count;
  }
  // How often the player record has been written so far.
  int PlayerSaves() const {
    int count = 0;
    for (const auto& line : engine::Log::Captured())
      if (line.text == "保存存档: " + (dataDir() / "player").string()) ++count;
    return count;
  }

  UI_HUD* hud = nullptr;
};

}  // namespace screens_test
