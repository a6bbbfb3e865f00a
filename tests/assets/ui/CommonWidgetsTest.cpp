// The small widgets: press sounds and buzzes, the coin and clock labels, picture presets, the
// day rotation and the link button.
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/RecordingVibration.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextLabel.h"
#include "Runtime/Audio/AudioController.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/Common/Script/UI_ButtonVoicer.h"
#include "UI/Common/Script/UI_CatcoinLabel.h"
#include "UI/Common/Script/UI_LinkButton.h"
#include "UI/Common/Script/UI_MulImage.h"
#include "UI/Common/Script/UI_RotateByTime.h"
#include "UI/Common/Script/UI_SlideButtonVoicer.h"
#include "UI/Common/Script/UI_TimeLabel.h"
#include "UI/Common/Script/VibratorHelper.h"
#include "engine/ui/UiTestKit.h"

namespace {

using engine::GameObject;

// Fixture for widgets built by hand on a bare canvas. No game is registered until a test calls
// StartedGame(), so each widget can first be watched without a player record.
class CommonWidgetsTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Quilmar::GameManager::Touch();
    auto recorder = std::make_unique<engine::RecordingVibration>();
    // The plain pointer is taken before the move, which leaves the unique_ptr empty. It does not
    // own the recorder.
    buzzes = recorder.get();
    engine::Vibration::Use(std::move(recorder));
  }

  // A game whose controller holds a new player record, without loading anything.
  SaveDataPlayer& StartedGame() {
    // The returned reference points into the record the registered controller holds, so a test
    // changes it directly and the widgets show the change on the next frame.
    auto game = std::make_shared<ThimbleworthProjectController>();
    game->savePlayer = std::make_shared<SaveDataPlayer>();
    game->savePlayer->InitAsNew();
    Quilmar::GameManager::instance()->RegisterController(game);
    return *game->savePlayer;
  }
  // Which presets have started sounding, in order, since the last call.
  std::vector<std::string> Sounds() {
    std::vector<std::string> started;
    auto* audio = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager.get();
    // Finds sounds by walking the audio manager's children, so names come in child order, and a
    // clip that has already ended is not reported.
    for (engine::Transform* child : audio->transform()->children()) {
      auto* player = child->gameObject()->GetComponent<Quilmar::AudioController>();
      if (!player || !player->audioSource || !player->audioSource->isPlaying()) continue;  // the template never wakes
      if (seen_.insert(player->audioSource.get()).second) started.push_back(player->setting->name());
      // Stopping the player keeps a sound that was reported here out of the next call's list.
      player->Stop();
    }
    seen_.clear();
    return started;
  }
  UI_ButtonVoicer* Voiced(GameObject* go, bool slide, bool vibrate) {
    // The slide variant is handed back through its base type, so both kinds are set up by the same
    // lines. The two presets have different names, which is how Sounds() tells an enter from a
    // press.
    UI_ButtonVoicer* voicer = slide ? go->AddComponent<UI_SlideButtonVoicer>() : go->AddComponent<UI_ButtonVoicer>();
    voicer->enterAudio = engine::AssetCatalogue::LoadAsset<Quilmar::AudioClipSetting>("按钮悬停");
    voicer->downAudio = engine::AssetCatalogue::LoadAsset<Quilmar::AudioClipSetting>("按钮按下");
    voicer->vibrate = vibrate;
    return voicer;
  }

  engine::RecordingVibration* buzzes = nullptr;

 private:
  // Sources already reported during the running Sounds() call, so one source cannot be listed
  // twice; it is emptied before the call returns.
  std::set<const void*> seen_;
};

TEST_F(CommonWidgetsTest, AVoicerSoundsOnEnterAndDownAndBuzzesOnlyWithTheSwitchOn) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* key = Box("Key", canvas, {100, 100}, {-200, 0});
  key->AddComponent<engine::Button>()->interactable = false;  // the voicer does not look
  Voiced(key, false, true);
  Frames(1);  // laid out
  const glm::vec2 at = rect(key)->position();

  // The switch is static and outlives a single widget, so the test sets it itself before each
  // half.
  VibratorHelper::enable = false;
  PointerTo(at);
  Frames(1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"按钮悬停"});
  Button(engine::MouseButton::Left, true);
  Frames(1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"按钮按下"});
  // The voicer's own vibrate flag is on, yet the global switch being off is enough to keep it
  // still.
  EXPECT_TRUE(buzzes->calls().empty());
  Button(engine::MouseButton::Left, false);
  Frames(1);

  VibratorHelper::enable = true;
  // The pointer has not left the key, so this press adds no second enter sound. The buzz count is
  // 1 because the press made with the switch off recorded nothing.
  Button(engine::MouseButton::Left, true);
  Frames(1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"按钮按下"});
  EXPECT_EQ(buzzes->calls().size(), 1u);
  Button(engine::MouseButton::Left, false);
  Frames(1);
  EXPECT_TRUE(Sounds().empty()) << "the release sounds nothing";
}

TEST_F(CommonWidgetsTest, ASlideOntoASlideVoicerSoundsLikeAPressAndAHoverDoesNot) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* from = Box("From", canvas, {100, 100}, {-200, 0});
  GameObject* onto = Box("Onto", canvas, {100, 100}, {200, 0});
  from->AddComponent<engine::Button>();
  onto->AddComponent<engine::Button>();
  // Only the target gets a voicer; whatever is heard or felt later comes from it and not from the
  // button where the press begins.
  Voiced(onto, true, true);
  Frames(1);  // laid out

  PointerTo(rect(onto)->position());
  Frames(1);
  EXPECT_EQ(Sounds(), std::vector<std::string>{"按钮悬停"});
  EXPECT_TRUE(buzzes->calls().empty());
  // Moves off the target first, so that coming back counts as a new enter, this time with the
  // button held.
  PointerTo(rect(from)->position());
  Frames(1);

  Button(engine::MouseButton::Left, true);
  Frames(1);
  PointerTo(rect(onto)->position());
  Frames(1);
  // One enter with the button held gives both sounds, hover before press, and a single buzz,
  // though the button never went down on this widget.
  EXPECT_EQ(Sounds(), (std::vector<std::string>{"按钮悬停", "按钮按下"}));
  EXPECT_EQ(buzzes->calls().size(), 1u);
  Button(engine::MouseButton::Left, false);
  Frames(1);
}

TEST_F(CommonWidgetsTest, TheCoinLabelShowsUnitsAndNothingBeforeTheGame) {
  GameObject* go = Rect("Coins", RootCanvas("Canvas"), {200, 50});
  auto* label = go->AddComponent<UI_CatcoinLabel>();
  label->text = go->AddComponent<engine::TextLabel>();
  // Placeholder text, so that an empty label proves the widget cleared it.
  label->text->SetText("x");
  Frames(1);
  EXPECT_EQ(label->text->text(), "");

  SaveDataPlayer& player = StartedGame();
  struct Case {
    const char* coins;
    const char* shown;
  };
  // Units cut off and do not round: 1999 gives 1K, not 2K. The last value would be 1000Y, but the
  // label stays at its ceiling of 999Y.
  for (const Case c : {Case{"0", "0"}, Case{"1999", "1K"}, Case{"999999999999999999999999999", "999Y"},
                       Case{"1000000000000000000000000000", "999Y"}}) {
    player.catCoins = engine::BigInteger(c.coins);
    Frames(1);
    EXPECT_EQ(label->text->text(), c.shown) << c.coins;
  }
}

TEST_F(CommonWidgetsTest, TheClockLabelShowsTheTimeAndTheDayPhasePicture) {
  GameObject* go = Rect("Clock", RootCanvas("Canvas"), {200, 50});
  go->AddComponent<engine::Image>();
  auto* pictures = go->AddComponent<UI_MulImage>();
  // Filled in the same order as the presets, so an index here is also the preset's index. The
  // pictures look the same and are told apart by pointer.
  std::vector<std::shared_ptr<engine::Sprite>> phases;
  for (const char* key : {"dawn", "morning", "dusk", "night"}) {
    phases.push_back(engine::Sprite::FromSvg(key, R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"/>)"));
    pictures->presets.push_back({key, phases.back()});
  }
  auto* clock = go->AddComponent<UI_TimeLabel>();
  clock->mulImage = pictures;
  clock->text = go->AddComponent<engine::TextLabel>();
  // Picks a preset other than the first, so a widget that fell back to index 0 without a game
  // would be noticed.
  pictures->SetPreset(2);
  Frames(1);
  EXPECT_EQ(clock->text->text(), "");
  EXPECT_EQ(pictures->image->sprite, phases[2]) << "the picture stays before the game";

  SaveDataPlayer& player = StartedGame();
  struct Case {
    int hour, minute;
    const char* shown;
    int phase;
  };
  // Times sit on both sides of the phase edges: 06:59 is still dawn and 07:00 is morning, 19:59 is
  // dusk and 20:00 is night. Night runs past midnight, through 01:59, and dawn begins at 02:00.
  // The single digits also check the zero padding.
  for (const Case c : {Case{6, 59, "06:59", 0}, Case{7, 0, "07:00", 1}, Case{19, 59, "19:59", 2},
                       Case{20, 0, "20:00", 3}, Case{1, 59, "01:59", 3}, Case{2, 0, "02:00", 0}}) {
    player.time.hour = c.hour;
    player.time.minute = c.minute;
    Frames(1);
    EXPECT_EQ(clock->text->text(), c.shown);
    EXPECT_EQ(pictures->image->sprite, phases[c.phase]) << c.shown;
  }
}

TEST_F(CommonWidgetsTest, PresetsByIndexAndKeyIgnoreWhatIsNotThere) {
  GameObject* go = Rect("Picture", RootCanvas("Canvas"), {50, 50});
  auto* image = go->AddComponent<engine::Image>();
  auto* pictures = go->AddComponent<UI_MulImage>();
  // Checked before any frame has run: the image on the same object is found as soon as the
  // component is added.
  EXPECT_EQ(pictures->image.get(), image);
  auto a = engine::Sprite::FromSvg("a", "<svg/>"), b = engine::Sprite::FromSvg("b", "<svg/>");
  pictures->presets = {{"same", a}, {"same", b}, {"other", b}};
  pictures->SetPreset("same");
  EXPECT_EQ(image->sprite, a) << "the earlier of two presets with the key";
  // With three presets the valid indices are 0 to 2, so -1 and 3 fall just outside at either end.
  // "Same" differs from "same" only in case and matches nothing. After all three calls the picture
  // must still be a.
  pictures->SetPreset(-1);
  pictures->SetPreset(3);
  pictures->SetPreset("Same");
  EXPECT_EQ(image->sprite, a);
  pictures->SetPreset(2);
  EXPECT_EQ(image->sprite, b);
}

TEST_F(CommonWidgetsTest, TheRotationFollowsTheDayAngleByAngle) {
  GameObject* go = GameObject::Create("Sun");
  auto* sun = go->AddComponent<UI_RotateByTime>();
  sun->start = {0, 0, 0};
  sun->end = {0, 0, 360};  // the shortest arc would not turn at all
  // A tilt on all three axes that neither end angle produces, so a turn made without a game would
  // show.
  go->transform()->localRotation = engine::Transform::Euler({10, 20, 30});
  Frames(1);
  const glm::quat untouched = go->transform()->rotation();
  EXPECT_FLOAT_EQ(untouched.x, engine::Transform::Euler({10, 20, 30}).x) << "no game, no turn";

  SaveDataPlayer& player = StartedGame();
  auto expect = [&](glm::vec3 degrees) {
    // A quaternion and its negative describe the same rotation, so the absolute dot product is
    // compared; 1 means the same orientation.
    const float dot = std::abs(glm::dot(go->transform()->rotation(), engine::Transform::Euler(degrees)));
    EXPECT_NEAR(dot, 1.0f, 1e-5f) << degrees.x << " " << degrees.y << " " << degrees.z;
  };
  player.time = HMSTime();  // midnight
  Frames(1);
  expect({0, 0, 0});
  // Half of the day: 0 + 0.5 * 360 = 180 degrees about z.
  player.time.hour = 12;
  Frames(1);
  expect({0, 0, 180});
  sun->start = {-90, 40, 0};
  sun->end = {90, 0, 0};
  player.time.hour = 6;  // a quarter of the day
  Frames(1);
  // Each angle moves on its own from start to end: x is -90 + 0.25 * 180 = -45, and y is 40 - 0.25
  // * 40 = 30.
  expect({-45, 30, 0});
}

TEST_F(CommonWidgetsTest, TheLinkButtonOpensItsAddressInsteadOfWhatItHadBefore) {
  std::vector<std::string> opened;
  // Stands in for the system's opener, so the click only records the address.
  engine::Application::SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  GameObject* go = Box("Link", RootCanvas("Canvas"), {100, 40});
  auto* button = go->AddComponent<engine::Button>();
  int before = 0;
  // Added before the link component, so a count of 0 at the end shows that the earlier listener
  // was displaced and not merely run alongside.
  button->onClick.AddListener(go, [&] { ++before; });
  go->AddComponent<UI_LinkButton>()->url = "https://example.org/cats";
  Frames(1);
  ClickAt(rect(go)->position());
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/cats"});
  EXPECT_EQ(before, 0);
}

}  // namespace
