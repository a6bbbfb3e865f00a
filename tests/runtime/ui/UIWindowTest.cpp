/*
 * Tests how windows open, close and stack, using small templates whose component is a probe that
 * counts its own steps. The fixture puts those templates in front of the game's content, starts
 * the game manager and borrows its window manager; each test then asks for windows by key, shows
 * or hides them, and steps frames of 0.02 s to stop before or after the end of a 0.2 s animation.
 * A window's first request already hides it once, so the hide counters start at 1 and not at 0.
 * The last tests cover failed requests and the canvas scaler.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputState.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Runtime/UI/UIManager.h"
#include "support/TestWorld.h"

namespace {

using Quilmar::UIManager;
using Quilmar::UIWindow;

// Counts its steps; its Hide override runs on every call, as a saving window's does.
class ProbeWindow : public UIWindow {
 public:
  using UIWindow::Hide;
  using UIWindow::Show;
  // hideCalls counts calls of Hide, while afterHide counts hides that ran to their end, so a call
  // that changes nothing raises only the first.
  int afterShow = 0, afterHide = 0, hideCalls = 0;
  void Hide(bool fx) override {
    // The base runs first, so an instant hide has already raised afterHide by the time hideCalls
    // goes up.
    UIWindow::Hide(fx);
    ++hideCalls;
  }
  static void Reflect(engine::ClassBuilder<ProbeWindow>& b) { b.Base<UIWindow>(); }

 protected:
  void _AfterShow() override {
    UIWindow::_AfterShow();
    ++afterShow;
  }
  void _AfterHide() override {
    UIWindow::_AfterHide();
    ++afterHide;
  }
};

// Builds the JSON of one window. The key serves as template key and root name, "." points
// canvasGroup at the root itself, and "Panel" names the child that the animations move. The
// panel's size of 300 by 200 is what the sliding test expects as offsets. The pivot is pasted in
// as it stands, so it must be a JSON array.
std::string WindowTemplate(const std::string& key, const std::string& animation, bool useStack,
                           const std::string& pivot = "[0.5, 0.5]") {
  return R"({"$type":"Template","key":")" + key + R"(","root":{"name":")" + key +
         R"(","transform":{"$type":"RectTransform"},"components":[{"$type":"CanvasGroup"},{"$type":"ProbeWindow","layer":"Pop","animationType":")" +
         animation + R"(","canvasGroup":".","pannel":"Panel","useStack":)" + (useStack ? "true" : "false") +
         R"(}],"children":[{"name":"Panel","transform":{"$type":"RectTransform","sizeDelta":[300,200],"pivot":)" +
         pivot + "}}]}}";
}

class UIWindowTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    // The base goes first: it makes the world and records the game's content roots, which
    // UseContent appends below.
    TestWorld::SetUp();
    UseContent({{"Catalogue/Test/a.json", WindowTemplate("A", "Pop", true)},
                {"Catalogue/Test/b.json", WindowTemplate("B", "Pop", true)},
                {"Catalogue/Test/c.json", WindowTemplate("C", "Pop", true)},
                {"Catalogue/Test/plain.json", WindowTemplate("Plain", "None", false)},
                {"Catalogue/Test/fader.json", WindowTemplate("Fader", "Fade", false)},
                {"Catalogue/Test/vertical.json", WindowTemplate("Vertical", "Vertical", false)},
                {"Catalogue/Test/horizontal.json", WindowTemplate("Horizontal", "Horizontal", false)},
                {"Catalogue/Test/slide.json", WindowTemplate("Slide", "Anchor", false, "[0, 0.5]")},
                {"Catalogue/Test/corner.json", WindowTemplate("Corner", "Anchor", false, "[1, 1]")}},
               true);
    Quilmar::GameManager::Touch();
    ui = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager.get();
    ASSERT_NE(ui, nullptr);
  }
  ProbeWindow* Get(const std::string& key) { return ui->GetWindow<ProbeWindow>(key); }
  // Borrowed from the controller of the current world; after NewWorld it has to be fetched again.
  UIManager* ui = nullptr;
};

// Sets the baseline for the other tests: creation costs one Hide call and one after-step, and a
// second request for the key returns the same object without another hide.
TEST_F(UIWindowTest, TheFirstRequestMakesAHiddenWindowThroughItsOwnHideAndLaterOnesReuseIt) {
  ProbeWindow* a = Get("A");
  ASSERT_NE(a, nullptr) << LogText();
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_FALSE(a->showing());
  EXPECT_EQ(a->hideCalls, 1);
  EXPECT_EQ(a->afterHide, 1);
  EXPECT_EQ(a->transform()->parent(), ui->canvas[2]->transform());  // the Pop layer
  EXPECT_EQ(Get("A"), a);
  EXPECT_EQ(a->hideCalls, 1);
  EXPECT_EQ(ui->GetWindow<UIWindow>("A"), a);
  EXPECT_TRUE(ui->IsStackEmpty());  // its hide at creation put nothing on the stack
}

TEST_F(UIWindowTest, APopWindowScalesAndFadesInAndItsAfterStepRunsOnceAtTheEnd) {
  ProbeWindow* a = Get("A");
  a->Show(true);
  auto* panel = a->pannel.get();
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(a->showing());
  // Show itself puts the panel at the animation's start, before a frame has run, so the window
  // cannot flash at full size.
  EXPECT_FLOAT_EQ(panel->localScale.x, 0.1f);
  EXPECT_FLOAT_EQ(a->canvasGroup->alpha, 0.0f);
  // Input stays blocked until the opening has finished.
  EXPECT_FALSE(a->canvasGroup->blocksRaycasts);
  EXPECT_EQ(a->afterShow, 0);  // never inside Show
  Frames(6, 0.02f);            // 0.12 s
  EXPECT_EQ(a->afterShow, 0);
  EXPECT_GT(panel->localScale.x, 0.1f);
  Frames(5, 0.02f);  // past 0.2 s
  EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
  EXPECT_FLOAT_EQ(panel->localScale.z, 1.0f);
  EXPECT_FLOAT_EQ(a->canvasGroup->alpha, 1.0f);
  EXPECT_TRUE(a->canvasGroup->blocksRaycasts);
  EXPECT_EQ(a->afterShow, 1);
  a->Show(true);  // already showing: nothing restarts
  EXPECT_FLOAT_EQ(panel->localScale.x, 1.0f);
  // These 0.4 s would let a wrongly restarted opening finish and raise afterShow to 2.
  Frames(20, 0.02f);
  EXPECT_EQ(a->afterShow, 1);
}

// The names tell the thin strip the panel opens from: Vertical scales along x, Horizontal along y.
TEST_F(UIWindowTest, VerticalScalesAlongXAndHorizontalAlongY) {
  struct Case {
    const char* key;
    int scaled;  // the axis that scales; the other stays at 1
  };
  for (const Case c : {Case{"Vertical", 0}, Case{"Horizontal", 1}}) {
    SCOPED_TRACE(c.key);
    ProbeWindow* window = Get(c.key);
    auto* panel = window->pannel.get();
    // Axes are 0 and 1, so 1 minus one gives the other: Vertical scales 0 and keeps 1, Horizontal
    // scales 1 and keeps 0.
    const int kept = 1 - c.scaled;
    window->Show(true);
    EXPECT_FLOAT_EQ(panel->localScale[c.scaled], 0.1f);
    EXPECT_FLOAT_EQ(panel->localScale[kept], 1.0f);
    EXPECT_FLOAT_EQ(panel->localScale.z, 1.0f);
    Frames(5, 0.02f);
    EXPECT_GT(panel->localScale[c.scaled], 0.1f);
    EXPECT_FLOAT_EQ(panel->localScale[kept], 1.0f);
    Frames(6, 0.02f);  // past 0.2 s
    EXPECT_FLOAT_EQ(panel->localScale[c.scaled], 1.0f);
    EXPECT_EQ(window->afterShow, 1);

    window->Hide(true);
    Frames(11, 0.02f);
    // A closing ends at the strip's 0.1, not at 0; the tolerance absorbs rounding in the last
    // animated step.
    EXPECT_NEAR(panel->localScale[c.scaled], 0.1f, 1e-5f);
    EXPECT_FLOAT_EQ(panel->localScale[kept], 1.0f);
    EXPECT_FALSE(window->gameObject()->activeSelf());
  }
}

TEST_F(UIWindowTest, HidingDuringTheOpeningTurnsBackFromWhereItStands) {
  ProbeWindow* a = Get("A");
  a->Show(true);
  Frames(5, 0.02f);
  // Taken half-way, after 0.1 s, so that the comparison right after Hide catches a jump to either
  // end of the animation.
  const float scaleThen = a->pannel->localScale.x;
  a->Hide(true);
  EXPECT_FLOAT_EQ(a->pannel->localScale.x, scaleThen);
  // 0.3 s is longer than a whole animation, so an opening that was not cancelled would have run
  // its after-step by now.
  Frames(15, 0.02f);
  EXPECT_EQ(a->afterShow, 0);
  EXPECT_EQ(a->afterHide, 2);  // creation, then this hide
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_NEAR(a->pannel->localScale.x, 0.1f, 1e-5f);

  a->Show(true);
  Frames(2, 0.02f);
  a->Hide(false);  // instant: inactive at once, and no after-show later
  EXPECT_FALSE(a->gameObject()->activeSelf());
  Frames(20, 0.02f);
  EXPECT_EQ(a->afterShow, 0);
}

TEST_F(UIWindowTest, ShowingDuringTheClosingTurnsBackAndAHideWhileClosingOrHiddenDoesNothing) {
  ProbeWindow* a = Get("A");
  // Opening without animation gives a fully shown window at once, with input on and no frames
  // needed.
  a->Show(false);
  ASSERT_TRUE(a->canvasGroup->blocksRaycasts);
  a->Hide(true);
  EXPECT_FALSE(a->canvasGroup->blocksRaycasts) << "a closing window takes no input";
  // The two stretches of three frames make 0.12 s, so the closing is still under way when Show
  // turns it back.
  Frames(3, 0.02f);
  a->Hide(true);  // closing already: nothing restarts
  Frames(3, 0.02f);
  a->Show(true);  // the closing stops, so its after-step never runs
  EXPECT_TRUE(a->gameObject()->activeSelf());
  Frames(15, 0.02f);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_TRUE(a->showing());
  EXPECT_EQ(a->afterHide, 1);  // only the one at creation
  EXPECT_FLOAT_EQ(a->pannel->localScale.x, 1.0f);

  a->Hide(false);
  // Kept as a baseline, because the instant hide just above has run an after-step of its own.
  const int afterHide = a->afterHide;
  a->Hide(true);  // hidden: nothing runs
  Frames(15, 0.02f);
  EXPECT_EQ(a->afterHide, afterHide);
  // The five calls are the one at creation, the two during the closing, the instant one and the
  // one on the hidden window.
  EXPECT_EQ(a->hideCalls, 5);  // the override itself is called every time
}

// The window has no animation, so each after-step runs inside the call and the counts can be read
// without a frame between.
TEST_F(UIWindowTest, ForceShowRunsTheShowStepsOfAShowingWindowAgain) {
  ProbeWindow* plain = Get("Plain");
  plain->Show(false);
  ASSERT_EQ(plain->afterShow, 1);
  plain->ForceShow();
  EXPECT_EQ(plain->afterShow, 2);
  EXPECT_TRUE(plain->showing());
}

TEST_F(UIWindowTest, WindowsWithoutAnimationFinishAtOnce) {
  ProbeWindow* plain = Get("Plain");
  plain->Show(true);
  EXPECT_EQ(plain->afterShow, 1);
  plain->Hide(true);
  EXPECT_FALSE(plain->gameObject()->activeSelf());
  plain->ForceHide();  // hidden already: the hide steps run again
  // Creation, Hide and ForceHide make three, so ForceHide reaches the override too.
  EXPECT_EQ(plain->hideCalls, 3);
  EXPECT_EQ(plain->afterHide, 3);
}

// The expected offsets follow (2 * pivot - 1) * size on each axis. Pivot (0, 0.5) of a 300 by 200
// panel gives (-300, 0), and pivot (1, 1) gives (300, 200). Opening runs from there to 0, and
// closing runs back.
TEST_F(UIWindowTest, AnchorSlidesFromThePivotSide) {
  ProbeWindow* slide = Get("Slide");
  slide->Show(true);
  EXPECT_FLOAT_EQ(slide->pannel->anchoredPosition.x, -300.0f);
  EXPECT_FLOAT_EQ(slide->pannel->anchoredPosition.y, 0.0f);
  Frames(12, 0.02f);
  EXPECT_FLOAT_EQ(slide->pannel->anchoredPosition.x, 0.0f);
  slide->Hide(true);
  Frames(12, 0.02f);
  EXPECT_FLOAT_EQ(slide->pannel->anchoredPosition.x, -300.0f);
  EXPECT_FLOAT_EQ(slide->pannel->anchoredPosition.y, 0.0f);

  ProbeWindow* corner = Get("Corner");
  corner->Show(true);
  EXPECT_FLOAT_EQ(corner->pannel->anchoredPosition.x, 300.0f);
  EXPECT_FLOAT_EQ(corner->pannel->anchoredPosition.y, 200.0f);
}

TEST_F(UIWindowTest, HidingAStackedWindowHidesThoseAboveItInstantly) {
  ProbeWindow *a = Get("A"), *b = Get("B"), *c = Get("C");
  // The order of showing is the order on the stack, so A is at the bottom and C on top.
  for (auto* w : {a, b, c}) w->Show(false);
  ASSERT_EQ(ui->stakeWindows.size(), 3u);
  b->Hide(true);
  // B leaves the stack as soon as its hide starts, though its animation still runs; C went with it
  // and only A remains.
  ASSERT_EQ(ui->stakeWindows.size(), 1u);
  EXPECT_EQ(ui->stakeWindows[0].get(), a);
  EXPECT_FALSE(c->gameObject()->activeSelf());  // instantly, through its own hide
  EXPECT_EQ(c->hideCalls, 2);
  EXPECT_TRUE(b->gameObject()->activeSelf());  // still closing
  EXPECT_TRUE(a->showing());
}

// C is never shown, so none of its hides may be taken for the closing of a stacked window and pull
// down A or B.
TEST_F(UIWindowTest, MakingOrHidingAWindowOffTheStackLeavesTheStackAlone) {
  ProbeWindow *a = Get("A"), *b = Get("B");
  a->Show(false);
  b->Show(false);
  ProbeWindow* c = Get("C");  // its first request hides it through its own steps
  EXPECT_FALSE(c->showing());
  c->Hide(false);
  c->ForceHide();
  ASSERT_EQ(ui->stakeWindows.size(), 2u);
  EXPECT_TRUE(a->showing() && b->showing());
}

// A window whose closing animation has started but not ended: an instant hide would fail this.
void ExpectClosing(ProbeWindow* w, int afterHideBefore) {
  EXPECT_FALSE(w->showing());
  EXPECT_TRUE(w->gameObject()->activeSelf());
  EXPECT_EQ(w->afterHide, afterHideBefore);
}

TEST_F(UIWindowTest, OneEscapeClosesTheTopWindowOnlyWithItsAnimation) {
  ProbeWindow *a = Get("A"), *b = Get("B");
  a->Show(false);
  b->Show(false);
  // "Cancel" reports a press once and its release not at all: one window per press.
  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1, 0.02f);
  // The 1 is the after-step from creation; the closing must not have added its own yet.
  ExpectClosing(b, 1);
  EXPECT_TRUE(a->showing());
  ASSERT_EQ(ui->stakeWindows.size(), 1u);
  engine::InputState::SimulateKey(engine::Key::Escape, false);
  Frames(1, 0.02f);
  EXPECT_TRUE(a->showing()) << "the release closes nothing";
  Frames(10, 0.02f);  // 0.2 s after the press
  EXPECT_FALSE(b->gameObject()->activeSelf());
  EXPECT_EQ(b->afterHide, 2);

  engine::InputState::SimulateKey(engine::Key::Escape, true);
  Frames(1, 0.02f);
  ExpectClosing(a, 1);
  EXPECT_TRUE(ui->IsStackEmpty());
  engine::InputState::SimulateKey(engine::Key::Escape, false);
  // The release gets a frame of its own, so that the next Escape counts as a new press.
  Frames(1, 0.02f);
  engine::InputState::SimulateKey(engine::Key::Escape, true);  // an empty stack: nothing to close
  Frames(11, 0.02f);
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(a->afterHide, 2);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(UIWindowTest, CloseAllWindowsEmptiesTheStackAndAnimatesEveryClose) {
  // Fader's template keeps it off the stack, so this also shows that CloseAllWindows reaches
  // windows the stack does not hold.
  ProbeWindow *a = Get("A"), *b = Get("B"), *fader = Get("Fader");
  for (auto* w : {a, b, fader}) w->Show(false);
  ui->CloseAllWindows();
  EXPECT_TRUE(ui->IsStackEmpty());
  for (auto* w : {a, b, fader}) ExpectClosing(w, 1);
  Frames(11, 0.02f);
  for (auto* w : {a, b, fader}) {
    EXPECT_FALSE(w->gameObject()->activeSelf());
    EXPECT_EQ(w->afterHide, 2);
  }
}

// Forcing the lower window A neither adds a second entry nor moves it to the top. One hide each
// then empties the stack, which a duplicate entry would prevent.
TEST_F(UIWindowTest, ForceShowOfAShowingStackedWindowKeepsItOnTheStackOnce) {
  ProbeWindow *a = Get("A"), *b = Get("B");
  a->Show(false);
  b->Show(false);
  a->ForceShow();
  b->ForceShow();
  ASSERT_EQ(ui->stakeWindows.size(), 2u);
  EXPECT_EQ(ui->stakeWindows[0].get(), a);
  EXPECT_EQ(ui->stakeWindows[1].get(), b);
  b->Hide(false);
  a->Hide(false);
  EXPECT_TRUE(ui->IsStackEmpty());
}

TEST_F(UIWindowTest, RequestsOfAnotherClassOrAMissingKey) {
  // This request makes and caches the window, so the next one finds it under the key but with the
  // wrong class and gets null. A key without a template throws instead.
  EXPECT_NE(ui->GetWindow<UIWindow>("UI_Staff"), nullptr);
  EXPECT_EQ(ui->GetWindow<ProbeWindow>("UI_Staff"), nullptr);  // cached, of another class
  EXPECT_THROW(ui->GetWindow("NoSuchWindow"), std::runtime_error);
}

TEST_F(UIWindowTest, TheScalerMatchesWidthOrHeightByTheCameraAspect) {
  world->SetScreenSize(1920, 1080);  // exactly the reference ratio: height
  Frames(1);
  EXPECT_EQ(ui->scaler->referenceResolution, glm::vec2(1920, 1080));
  EXPECT_FLOAT_EQ(ui->scaler->matchWidthOrHeight, 1.0f);
  // An aspect of 0.5 is narrower than the reference 1.78, so the scaler matches the width, which
  // is 0.
  world->SetScreenSize(500, 1000);
  Frames(1);
  EXPECT_FLOAT_EQ(ui->scaler->matchWidthOrHeight, 0.0f);
}

TEST_F(UIWindowTest, TheScalerTakesItsReferenceResolutionFromTheSettings) {
  NewWorld();
  // The test's folder is searched before the game's, so this settings file is the one found.
  UseContent(
      {{"Resources/QuilmarGameSettings.json", R"({"$type":"QuilmarGameSettings","screenResolution":[1024,768]})"}},
      true);
  Quilmar::GameManager::Touch();
  ui = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager.get();
  // 1.6 lies between 4:3 (1.33) and 16:9 (1.78), so a scaler still using 1920 by 1080 would match
  // the width and fail here.
  world->SetScreenSize(1600, 1000);  // wider than 4:3: height
  Frames(1);
  EXPECT_EQ(ui->scaler->referenceResolution, glm::vec2(1024, 768));
  EXPECT_FLOAT_EQ(ui->scaler->matchWidthOrHeight, 1.0f);
}

}  // namespace

// Makes the class known by name, so that the "$type" in the templates can create it.
ENGINE_REGISTER(ProbeWindow)
