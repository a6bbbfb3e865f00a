/*
 * Eases the camera rig towards stored targets. SetCamOffset and LookAt only record values, and
 * Update does the moving: one factor drives both the focus point, kept as the listener's position,
 * and the rotation. The camera's own position is derived from those two and never eased by itself.
 */
#include "Runtime/Core/CamController.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

void CamController::SetCamOffset(const glm::vec3& offset, const glm::quat& rotation) {
  _targetCameraOffset = offset;
  _targetCameraRotation = rotation;
}

void CamController::LookAt(const glm::vec3& position) {
  _lookAtPosition = position;
}

glm::quat CamController::Nlerp(const glm::quat& a, const glm::quat& b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  // A quaternion and its negative are the same rotation; flipping b keeps the blend on the shorter
  // arc.
  glm::quat to = glm::dot(a, b) < 0.0f ? -b : b;
  glm::quat q(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t);
  return glm::normalize(q);
}

void CamController::Update() {
  // With lerpSpeed 5, a 0.02 s frame gives 0.1, a tenth of the remaining way.
  float t = engine::Time::deltaTime() * lerpSpeed;
  if (!(t > 0.0f)) t = 1.0f;  // also when not a number: a standstill would never reach the target
  const float c = std::min(t, 1.0f);
  engine::Transform* listener = audioListener->transform();  // no listener: fails before moving
  const glm::vec3 L = listener->position();
  const glm::quat R = Nlerp(transform()->rotation(), _targetCameraRotation, c);
  const glm::vec3 O = R * _targetCameraOffset;
  transform()->SetRotation(R);
  const glm::vec3 F = L + (_lookAtPosition - L) * c;
  transform()->SetPosition(F + O);
  // Set after the camera, and read back as the next frame's starting point.
  listener->SetPosition(F);
}

void CamController::Reflect(engine::ClassBuilder<CamController>& b) {
  b.Base<engine::Component>()
      .Field("lerpSpeed", &CamController::lerpSpeed)
      .Field("mainCamera", &CamController::mainCamera)
      .Field("audioListener", &CamController::audioListener)
      .Private("_lookAtPosition", &CamController::_lookAtPosition)
      .Private("_targetCameraOffset", &CamController::_targetCameraOffset)
      .Private("_targetCameraRotation", &CamController::_targetCameraRotation);
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::CamController)
