/*
 * Ties a skeleton player to a world object: enabling starts playback and joins the SkeletonSystem,
 * disabling reverses both, and the object's transform gives the screen placement.
 */
#include "Engine/Skeleton/SkeletonAnimation.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"
#include "Engine/Skeleton/SkeletonSystem.h"

namespace engine {

Affine2D SkeletonAnimation::SkeletonToScreen(float screenWidth, float screenHeight) const {
  const Transform* t = transform();
  const glm::vec3 p = t->position(), s = t->lossyScale();
  const float angle = glm::eulerAngles(t->rotation()).z;
  // World y points up, the screen's down.
  const Affine2D worldToScreen{pixelsPerUnit, 0, 0, -pixelsPerUnit, screenWidth * 0.5f, screenHeight * 0.5f};
  // At 100 pixels per unit on an 800 by 600 screen, world (1, 2) lands at (500, 100).
  return worldToScreen * Affine2D::TRS({p.x, p.y}, angle, {s.x, s.y});
}

void SkeletonAnimation::OnEnable() {
  StartPlaying();
  SkeletonSystem::Get().AddWorld(this);
}

void SkeletonAnimation::OnDisable() {
  StopPlaying();
  // Find may give null, and then there is nothing to leave.
  if (SkeletonSystem* system = SkeletonSystem::Find()) system->RemoveWorld(this);
}

void SkeletonAnimation::Reflect(ClassBuilder<SkeletonAnimation>& b) {
  b.Base<Component>();
  SkeletonPlayer::ReflectFields(b);
  b.Field("pixelsPerUnit", &SkeletonAnimation::pixelsPerUnit);
}

}  // namespace engine

ENGINE_REGISTER(engine::SkeletonAnimation)
