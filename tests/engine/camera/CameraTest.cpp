/*
 * Checks that a camera turns world points into screen pixels, running one table of points through
 * both projections of a single camera.
 */
#include <gtest/gtest.h>

#include "Engine/Camera/Camera.h"
#include "Engine/Core/GameObject.h"
#include "support/TestWorld.h"

namespace {

class CameraTest : public testing_support::TestWorld {};

TEST_F(CameraTest, WorldToScreenPointProjectsFromTheCamerasPlace) {
  world->SetScreenSize(1280, 720);
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  camera->transform()->SetPosition({1, 2, -10});
  struct Case {
    bool orthographic;
    glm::vec3 world, screen;
  };
  // At 72 pixels per unit the second point lies 5 * 1280 / 720 units to the right and 5 down, so x
  // is 640 + 640 and y is 360 - 360. z is the distance from the camera: 0 - (-10) = 10.
  const Case cases[] = {
      {true, {1, 2, 0}, {640, 360, 10}},
      {true, {1 + 5 * 1280.0f / 720.0f, 2 - 5, 0}, {1280, 0, 10}},
      {false, {1, 2, 5}, {640, 360, 15}},
      {false, {1, 2 + 15, 5}, {640, 720, 15}},  // 90 degrees of view: the top edge at the depth
  };
  camera->fieldOfView = 90;
  for (const auto& c : cases) {
    camera->orthographic = c.orthographic;
    const glm::vec3 p = camera->WorldToScreenPoint(c.world);
    EXPECT_NEAR(p.x, c.screen.x, 1e-3);
    EXPECT_NEAR(p.y, c.screen.y, 1e-3);
    EXPECT_NEAR(p.z, c.screen.z, 1e-3);
  }
}

}  // namespace
