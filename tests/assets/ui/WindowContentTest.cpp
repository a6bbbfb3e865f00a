// The menu window templates as content: each on its layer with its animation and back-stack
// use, and every pressable part voiced.
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/Slider.h"
#include "Engine/UI/Toggle.h"
#include "UI/Common/Script/UI_ButtonVoicer.h"
#include "assets/ui/GameScreens.h"

namespace {

using WindowContentTest = screens_test::GameScreens;
using Quilmar::UILayer;
using Quilmar::WindowAnimationType;

// Compares each window with its table row, then walks its whole object tree for pressable parts.
TEST_F(WindowContentTest, MenuWindowsSitOnTheirLayersAndEveryButtonSounds) {
  StartGame();
  struct Case {
    const char* key;
    UILayer layer;
    WindowAnimationType animation;
    bool stack;
  };
  for (const Case c : {Case{"UI_Mainmenu", UILayer::Base, WindowAnimationType::Fade, false},
                       Case{"UI_Setting", UILayer::Pop, WindowAnimationType::Pop, true},
                       Case{"UI_Popup", UILayer::Top, WindowAnimationType::Pop, true},
                       Case{"UI_Staff", UILayer::Pop, WindowAnimationType::Pop, true}}) {
    // Puts the window's key on every failure message from this round of the loop.
    SCOPED_TRACE(c.key);
    Quilmar::UIWindow* window = windows().GetWindow(c.key);
    ASSERT_NE(window, nullptr) << LogText();
    EXPECT_EQ(window->layer, c.layer);
    EXPECT_EQ(window->animationType, c.animation);
    EXPECT_EQ(window->useStack, c.stack);
    EXPECT_TRUE(window->canvasGroup && window->pannel);

    std::vector<engine::Selectable*> pressable;
    // Depth-first walk with an explicit stack, starting at the window's own object, so parts at
    // any depth are found. An object is popped once and pushes its children.
    std::vector<engine::GameObject*> pending{window->gameObject()};
    while (!pending.empty()) {
      engine::GameObject* go = pending.back();
      pending.pop_back();
      // Asked for by the base type, so derived controls come back too; the cast further down picks
      // out the sliders.
      if (auto* s = go->GetComponent<engine::Selectable>()) pressable.push_back(s);
      for (engine::Transform* child : go->transform()->children()) pending.push_back(child->gameObject());
    }
    // Without this, a window with no pressable part would pass the loop below unchecked.
    EXPECT_FALSE(pressable.empty());
    for (engine::Selectable* s : pressable) {
      auto* voicer = s->gameObject()->GetComponent<UI_ButtonVoicer>();
      ASSERT_NE(voicer, nullptr) << s->gameObject()->path();
      EXPECT_NE(voicer->downAudio, nullptr) << s->gameObject()->path();
      if (auto* slider = dynamic_cast<engine::Slider*>(s)) {
        EXPECT_EQ(slider->minValue, 0.0f);
        EXPECT_EQ(slider->maxValue, 1.0f);
      }
    }
  }
  // Checked after all the windows, so an error logged by any of them fails the test.
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace
