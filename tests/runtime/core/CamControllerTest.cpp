/*
 * Tests how the camera controller eases the audio listener and its own transform towards their
 * targets, using a rig of two separate objects and frames of a chosen length.
 */
#include <gtest/gtest.h>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Runtime/Core/CamController.h"
#include "support/TestWorld.h"

namespace {

using CamControllerTest = testing_support::TestWorld;

struct Rig {
  Quilmar::CamController* cam;
  engine::Transform* listener;
};

Rig MakeRig(float lerpSpeed = 5.0f) {
  auto* rigObject = engine::GameObject::Create("Rig");
  auto* cam = rigObject->AddComponent<Quilmar::CamController>();
  auto* listenerObject = engine::GameObject::Create("Listener");
  cam->audioListener = listenerObject->AddComponent<engine::AudioListener>();
  cam->lerpSpeed = lerpSpeed;
  return {cam, listenerObject->transform()};
}

void ExpectNear(const glm::vec3& a, const glm::vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST_F(CamControllerTest, EasesAFractionOfTheWayEachFrame) {
  Rig rig = MakeRig();
  rig.listener->localPosition = {0, 0, 10};
  // The step is speed times frame time, 5 * 0.1, so the listener's distance halves: 10, 5, 2.5.
  Frames(1, 0.1f);  // t = 0.5
  ExpectNear(rig.listener->position(), {0, 0, 5});
  ExpectNear(rig.cam->transform()->position(), {0, 0, 0});
  Frames(1, 0.1f);
  ExpectNear(rig.listener->position(), {0, 0, 2.5f});
}

TEST_F(CamControllerTest, LongFramesZeroFramesAndZeroSpeedJumpToTheTargets) {
  // The first case gives 5 * 0.25 = 1.25, which must stop at the target and not overshoot. A zero
  // frame or zero speed must also arrive at once instead of standing still.
  const struct { float speed, frame; } cases[] = {{5.0f, 0.25f}, {5.0f, 0.0f}, {0.0f, 1.0f / 60}};
  for (const auto& c : cases) {
    Rig rig = MakeRig(c.speed);
    rig.listener->localPosition = {3, 4, 10};
    rig.cam->LookAt({1, 1, 1});
    Frames(1, c.frame);
    ExpectNear(rig.listener->position(), {1, 1, 1});
    // The camera keeps 5 units behind the point looked at, ending at (1, 1, -4), while the
    // listener goes to the point itself.
    ExpectNear(rig.cam->transform()->position(), glm::vec3(1, 1, 1) + glm::vec3(0, 0, -5));
  }
}

TEST_F(CamControllerTest, WithoutAListenerEveryFrameFailsBeforeMoving) {
  auto* cam = engine::GameObject::Create("Rig")->AddComponent<Quilmar::CamController>();
  // A position away from the origin makes an unwanted move show up.
  cam->transform()->localPosition = {7, 7, 7};
  Frames(2);
  EXPECT_TRUE(engine::Log::HasErrors());
  ExpectNear(cam->transform()->position(), {7, 7, 7});
}

}  // namespace
