// The popup's buttons: hidden without a text, listeners replaced per call, a press that hides
// first and then calls back, and the backdrop that closes a popup without buttons.
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "UI/Common/Script/UI_Popup.h"
#include "assets/ui/GameScreens.h"

namespace {

class PopupTest : public screens_test::GameScreens {
 protected:
  // The base set-up runs first because the window lookup depends on it. A fatal failure here makes
  // gtest skip the test body, so the tests use popup without a null check.
  void SetUp() override {
    GameScreens::SetUp();
    Quilmar::GameManager::Touch();
    popup = windows().GetWindow<UI_Popup>("UI_Popup");
    ASSERT_NE(popup, nullptr) << LogText();
  }
  // Reads the button's own active flag, not that of its parents, so it also answers while the
  // popup is hidden.
  bool Shown(const engine::Handle<engine::Button>& button) const { return button->gameObject()->activeSelf(); }
  UI_Popup* popup = nullptr;
};

TEST_F(PopupTest, AButtonShowsExactlyWhenItHasAText) {
  struct Case {
    const char* text1;
    const char* text2;
  };
  // One popup goes through all four cases, so a call must also undo the one before: btn1 goes
  // hidden, shown, hidden, shown.
  for (const Case c : {Case{"", ""}, Case{"确认", ""}, Case{"", "取消"}, Case{"确认", "取消"}}) {
    SCOPED_TRACE(std::string(c.text1) + "|" + c.text2);
    popup->SetButton(c.text1, nullptr, c.text2, nullptr);
    // The first character of "" is the terminating 0, so an empty text expects a hidden button.
    EXPECT_EQ(Shown(popup->btn1), *c.text1 != 0);
    EXPECT_EQ(Shown(popup->btn2), *c.text2 != 0);
    EXPECT_EQ(popup->textButton1->text(), c.text1);
    EXPECT_EQ(popup->textButton2->text(), c.text2);
  }
  popup->SetContent("自动咖啡机", "每隔一段时间给猫猫补充精力。");
  EXPECT_EQ(popup->textTitle->text(), "自动咖啡机");
  EXPECT_EQ(popup->textContex->text(), "每隔一段时间给猫猫补充精力。");
}

TEST_F(PopupTest, APressHidesFirstThenRunsOnlyTheLatestCallbackOnce) {
  std::vector<std::string> calls;
  popup->SetButton("a", {popup, [&] { calls.push_back("a"); }}, "b", {popup, [&] { calls.push_back("b"); }});
  // The callback records whether the popup still shows when it runs. A plain "c" as the only entry
  // proves both the order and that "a" was replaced.
  popup->SetButton("c", {popup, [&] { calls.push_back(popup->showing() ? "c while showing" : "c"); }}, "", nullptr);
  // The hidden button keeps its former listener; it cannot fire while hidden.
  EXPECT_EQ(popup->btn2->onClick.listenerCount(), 1u);
  popup->Show();
  Frames(20);
  popup->btn1->Press();
  EXPECT_FALSE(popup->showing());
  EXPECT_EQ(calls, std::vector<std::string>{"c"});
  Frames(20);
  EXPECT_FALSE(popup->gameObject()->activeSelf());

  // A shown button without a callback only closes.
  popup->SetButton("好的", nullptr, "", nullptr);
  popup->Show();
  Frames(20);
  popup->btn1->Press();
  EXPECT_FALSE(popup->showing());
  // Still the single entry from the first press: the null callback replaced "c".
  EXPECT_EQ(calls.size(), 1u);
}

TEST_F(PopupTest, ACallbackWhoseOwnerIsGoneOnlyCloses) {
  int calls = 0;
  engine::GameObject* asker = engine::GameObject::Create("asker");
  popup->SetButton("好的", {asker, [&] { ++calls; }}, "", nullptr);
  // Destroyed between SetButton and the press, so the button still holds a callback whose owner no
  // longer exists.
  engine::GameObject::Destroy(asker);
  popup->Show();
  Frames(20);
  popup->btn1->Press();
  EXPECT_FALSE(popup->showing());
  EXPECT_EQ(calls, 0);
}

TEST_F(PopupTest, WithoutButtonsTheBackdropClosesIt) {
  popup->SetContent("台灯", "晚上猫猫打字更快。");
  popup->SetButton("", nullptr, "", nullptr);
  popup->Show();
  Frames(20);
  // Still open after twenty frames, so it is the press below that closes it.
  EXPECT_TRUE(popup->showing());
  Press(ScreenPoint(Part("UI_Popup", "Dim"), {0.05f, 0.05f}));
  Release();
  EXPECT_FALSE(popup->showing());
  EXPECT_TRUE(windows().IsStackEmpty());
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace
