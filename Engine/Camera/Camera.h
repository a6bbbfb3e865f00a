#pragma once
#include <glm/vec3.hpp>

#include "Engine/Core/Component.h"

namespace engine {

// A camera looking at the scene; its aspect follows the screen (width over height).
class Camera : public Component {
 public:
  float fieldOfView = 60.0f;
  float orthographicSize = 5.0f;
  bool orthographic = false;

  float aspect() const;
  // A world point in screen pixels: x right and y up from the bottom-left corner, z the depth
  // in front of the camera (which looks along its own +z with +y up).
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  // The main camera: the first enabled camera of a live scene; nullptr when there is none.
  static Camera* main();

  static void Reflect(ClassBuilder<Camera>& b);
};

}  // namespace engine
