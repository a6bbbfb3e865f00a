#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Engine/Audio/AudioListener.h"
#include "Engine/Camera/Camera.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"

namespace Quilmar {

// The camera rig of the core object. Each frame it eases a focus point, carried by the audio
// listener's object, towards the look-at point and sits at a rotated offset from it.
class CamController : public engine::Component {
 public:
  float lerpSpeed = 5.0f;
  engine::Handle<engine::Camera> mainCamera;  // the window manager reads its aspect
  engine::Handle<engine::AudioListener> audioListener;

  const glm::vec3& lookAtPosition() const { return _lookAtPosition; }
  const glm::vec3& cameraOffset() const { return _targetCameraOffset; }
  const glm::quat& cameraRotation() const { return _targetCameraRotation; }
  void SetCamOffset(const glm::vec3& offset, const glm::quat& rotation);
  void LookAt(const glm::vec3& position);

  // Normalised linear interpolation from rotation a to b (b taken with the sign nearer a), the
  // factor limited to 0..1.
  static glm::quat Nlerp(const glm::quat& a, const glm::quat& b, float t);

  static void Reflect(engine::ClassBuilder<CamController>& b);

 protected:
  void Update() override;

 private:
  glm::vec3 _lookAtPosition{0.0f, 0.0f, 0.0f};
  glm::vec3 _targetCameraOffset{0.0f, 0.0f, -5.0f};
  glm::quat _targetCameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace Quilmar
