/*
 * Opens the staff window of the game's content, closes it with a simulated click on its own
 * button, and checks separately that a version label shows the application's version. The click
 * takes the pointer's path: the button's centre is turned into screen pixels, the mouse goes down
 * in one frame and up in the next, and the window is checked after each stretch of frames. The
 * fixture's fresh world is used under another name.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Input/InputState.h"
#include "Engine/UI/UISystem.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Runtime/UI/UIManager.h"
#include "support/TestWorld.h"

namespace {

using StaffWindowTest = testing_support::TestWorld;

// The centre of a UI object in screen pixels (y down), as a pointer would reach it.
glm::vec2 ScreenCentre(engine::GameObject* object) {
  // Corners 0 and 2 are diagonally opposite, so their mean is the centre: (100, 50) and (300, 150)
  // give (200, 100).
  auto corners = static_cast<engine::RectTransform*>(object->transform())->GetWorldCorners();
  const glm::vec2 centre = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  // World y grows upwards, so it is flipped: 100 on a screen 720 high becomes 620.
  return {centre.x, engine::UISystem::Get().screenSize().y - centre.y};
}

TEST_F(StaffWindowTest, TheCreditsWindowOpensOnTheStackAndItsButtonClosesIt) {
  Quilmar::GameManager::Touch();
  auto ui = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager;
  Quilmar::UIWindow* staff = ui->GetWindow("UI_Staff");
  ASSERT_NE(staff, nullptr) << LogText();
  staff->Show();
  Frames(20);
  EXPECT_EQ(ui->stakeWindows.size(), 1u);
  EXPECT_FLOAT_EQ(staff->canvasGroup->alpha, 1.0f);

  const glm::vec2 close = ScreenCentre(staff->gameObject()->Find("Panel/Close"));
  engine::InputState::SimulatePointerMove(close);
  // Press and release get a frame each, so that the event system sees both.
  engine::InputState::SimulateMouseButton(engine::MouseButton::Left, true);
  Frames(1);
  engine::InputState::SimulateMouseButton(engine::MouseButton::Left, false);
  Frames(1);
  EXPECT_FALSE(staff->showing()) << LogText();
  EXPECT_TRUE(ui->IsStackEmpty());
  EXPECT_TRUE(staff->gameObject()->activeSelf());  // fading out, not gone at once
  EXPECT_NE(staff->canvasGroup->alpha, 1.0f);      // its fade has begun
  Frames(20);
  EXPECT_FALSE(staff->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(staff->canvasGroup->alpha, 0.0f);
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

}  // namespace

#include "Engine/Platform/Application.h"
#include "Runtime/UI/UI_VersionLabel.h"

namespace {

TEST_F(StaffWindowTest, TheVersionLabelShowsTheApplicationVersion) {
  auto* object = engine::GameObject::Create("Version", engine::ClassOf<engine::RectTransform>(), nullptr);
  auto* label = object->AddComponent<engine::TextLabel>();
  object->AddComponent<Quilmar::UI_VersionLabel>();
  engine::Application::SetVersion("2.7.1");
  // The version is set after the component is added, so the label must pick it up by the end of
  // this frame.
  Frames(1);
  EXPECT_EQ(label->text(), "2.7.1");
}

}  // namespace
