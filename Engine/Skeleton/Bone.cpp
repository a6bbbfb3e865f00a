/*
 * Computes a bone's world transform from its parent's and reads the world angle back from that
 * matrix.
 */
#include "Engine/Skeleton/Bone.h"

#include <cmath>
#include <glm/trigonometric.hpp>

#include "Engine/Skeleton/BoneData.h"

namespace engine {

void Bone::SetToSetupPose() {
  x = data_->x;
  y = data_->y;
  rotation = data_->rotation;
  scaleX = data_->scaleX;
  scaleY = data_->scaleY;
}

float Bone::worldRotation() const {
  // The bone's x axis lies along (a, b), so (0, 1) gives 90.
  return glm::degrees(std::atan2(world_.b, world_.a));
}

void Bone::UpdateWorldTransform(const Affine2D& parentWorld) {
  world_ = parentWorld * Affine2D::TRS({x, y}, glm::radians(rotation), {scaleX, scaleY});
}

}  // namespace engine
