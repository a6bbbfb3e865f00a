#pragma once
#include <glm/vec3.hpp>

#include "Engine/Core/GameObject.h"

// Turns its object with the time of day: `start` at midnight, `end` at the day's end, each
// Euler angle (degrees) interpolated on its own rather than along the shortest arc.
class UI_RotateByTime : public engine::Component {
 public:
  glm::vec3 start{0.0f};
  glm::vec3 end{0.0f};

  static void Reflect(engine::ClassBuilder<UI_RotateByTime>& b);

 protected:
  void Update() override;
};
