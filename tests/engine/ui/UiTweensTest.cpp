/*
 * Runs tweens on a panel's position, scale and colour and on a group's alpha in fixed time steps,
 * checking values part-way and at the end. SetUp builds the window with its child panel, a test
 * starts tweens on them, and Frames then advances the world that updates them. Elapsed time is
 * frames times step, so five frames of 0.02 s are half of a 0.2 s tween and ten complete it.
 */
#include <gtest/gtest.h>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Tween/TweenManager.h"
#include "Engine/Tween/Tweens.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UITweens.h"
#include "support/TestWorld.h"

using engine::CanvasGroup;
using engine::Ease;
using engine::GameObject;
using engine::RectTransform;
using engine::Tweens;
using engine::UITweens;

namespace {

// A window's panel and fader, as a pop or a slide drives them.
class UiTweensTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    // The base set-up must come first, since the objects below are created in its world's active
    // scene.
    TestWorld::SetUp();
    GameObject* window = GameObject::Create("Window", engine::ClassOf<RectTransform>(), &world->activeScene());
    group = window->AddComponent<CanvasGroup>();
    GameObject* panelObject = GameObject::Create("Panel", engine::ClassOf<RectTransform>(), &world->activeScene());
    panelObject->transform()->SetParent(window->transform(), false);
    panel = static_cast<RectTransform*>(panelObject->transform());
    panel->sizeDelta = {300.0f, 200.0f};
  }
  RectTransform* panel = nullptr;
  CanvasGroup* group = nullptr;
};

TEST_F(UiTweensTest, SlideAndFadeEndTogetherAndCompleteFromTheUpdate) {
  panel->pivot = {0.0f, 0.5f};
  panel->SetAnchoredPosition({-300.0f, 40.0f});
  group->alpha = 0.0f;
  int shown = 0;
  UITweens::AnchorPosX(panel, 0.0f, 0.2f, Ease::OutBack);
  UITweens::Fade(group, 1.0f, 0.2f, Ease::OutBack).OnComplete([&] { ++shown; });
  EXPECT_EQ(shown, 0);

  Frames(5, 0.02f);
  EXPECT_GT(panel->anchoredPosition.x, -300.0f);
  EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 40.0f) << "the other axis never moves";
  EXPECT_GT(group->alpha, 0.0f);
  EXPECT_EQ(shown, 0);

  Frames(5, 0.02f);
  EXPECT_EQ(shown, 1);
  // OutBack runs past its target before settling, so the exact comparison shows that the last step
  // lands on the end value itself.
  EXPECT_EQ(panel->anchoredPosition, glm::vec2(0.0f, 40.0f));
  EXPECT_FLOAT_EQ(group->alpha, 1.0f);
  EXPECT_FLOAT_EQ(panel->localPosition.y, 40.0f) << "the local position follows at once";
}

TEST_F(UiTweensTest, DiagonalSlideMovesBothAxes) {
  panel->SetAnchoredPosition({300.0f, 200.0f});
  UITweens::AnchorPos(panel, glm::vec2(0.0f), 0.2f, Ease::Linear);
  Frames(5, 0.02f);
  EXPECT_NEAR(panel->anchoredPosition.x, 150.0f, 1e-3f);
  EXPECT_NEAR(panel->anchoredPosition.y, 100.0f, 1e-3f);
  // The diagonal tween is only half done and still drives y. This zero-length tween was started
  // after it, so even an update of 0 s leaves its 500 in place of the diagonal's 100.
  UITweens::AnchorPosY(panel, 500.0f, 0.0f);
  Frames(1, 0.0f);
  EXPECT_FLOAT_EQ(panel->anchoredPosition.y, 500.0f) << "the later tween writes last";
}

TEST_F(UiTweensTest, HideDuringShowStopsBothPartsAndClosesFromThere) {
  panel->localScale = glm::vec3(0.1f);
  group->alpha = 0.0f;
  int shown = 0, hidden = 0;
  Tweens::Scale(panel, 1.0f, 0.2f, Ease::OutBack);
  UITweens::Fade(group, 1.0f, 0.2f, Ease::OutBack).OnComplete([&] { ++shown; });
  Frames(4, 0.02f);

  // Kill goes by target and returns how many tweens it stopped: the fade runs on the group and the
  // scale on the panel, one each. Killing does not run OnComplete, which is why shown is still 0
  // at the end.
  EXPECT_EQ(Tweens::Kill(group) + Tweens::Kill(panel), 2);
  const float scale = panel->localScale.x, alpha = group->alpha;
  Tweens::Scale(panel, 0.1f, 0.2f, Ease::InBack);
  UITweens::Fade(group, 0.0f, 0.2f, Ease::InBack).OnComplete([&] { ++hidden; });
  EXPECT_FLOAT_EQ(panel->localScale.x, scale) << "a closing tween starts where the opening stopped";
  EXPECT_FLOAT_EQ(group->alpha, alpha);

  Frames(10, 0.02f);
  EXPECT_EQ(shown, 0);
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(panel->localScale, glm::vec3(0.1f));
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
}

TEST_F(UiTweensTest, FloatingTextPopRiseAndFade) {
  RectTransform* label = panel;
  label->localPosition = {10.0f, 20.0f, 0.0f};
  label->localScale = glm::vec3(0.1f);
  group->alpha = 1.0f;
  int released = 0;
  Tweens::Scale(label, 1.0f, 0.5f, Ease::OutBack);
  Tweens::LocalMoveY(label, 20.0f + 60.0f, 0.5f, Ease::OutExpo);
  UITweens::Fade(group, 0.0f, 0.5f, Ease::InExpo).OnComplete([&] { ++released; });
  Frames(5, 0.02f);  // a fifth of the way
  // At a fifth of the time exponential-out has covered 1 - 2^-2 = 0.75, so y is near 20 + 45 = 65,
  // above the limit of 50. Exponential-in has covered only 2^-8, leaving alpha near 0.996.
  EXPECT_GT(label->localPosition.y, 20.0f + 60.0f * 0.5f) << "exponential-out rises fast at first";
  EXPECT_GT(group->alpha, 0.95f) << "exponential-in fades slowly at first";
  Frames(20, 0.02f);
  EXPECT_EQ(released, 1);
  EXPECT_FLOAT_EQ(label->localPosition.y, 80.0f);
  EXPECT_FLOAT_EQ(group->alpha, 0.0f);
  EXPECT_EQ(label->localScale, glm::vec3(1.0f));
}

TEST_F(UiTweensTest, ColourTweensEveryChannel) {
  engine::Image* image = panel->gameObject()->AddComponent<engine::Image>();
  image->color = engine::Color(1.0f, 0.0f, 0.0f, 1.0f);
  UITweens::GraphicColor(image, engine::Color(0.0f, 1.0f, 0.5f, 0.0f), 0.2f, Ease::Linear);
  // Halfway on a linear curve each channel is the mean of its two ends, for example blue (0 + 0.5)
  // / 2 = 0.25.
  Frames(5, 0.02f);
  EXPECT_NEAR(image->color.r, 0.5f, 1e-4f);
  EXPECT_NEAR(image->color.g, 0.5f, 1e-4f);
  EXPECT_NEAR(image->color.b, 0.25f, 1e-4f);
  EXPECT_NEAR(image->color.a, 0.5f, 1e-4f);
  Frames(5, 0.02f);
  EXPECT_EQ(image->color, engine::Color(0.0f, 1.0f, 0.5f, 0.0f));
}

}  // namespace
