#pragma once
#include <glm/vec2.hpp>

#include "Engine/Render/Affine2D.h"

namespace engine {

struct BoneData;

// A bone of a live skeleton: its local transform (posed by animations) and the world transform
// derived from it (skeleton space, y up) by Skeleton::UpdateWorldTransform.
class Bone {
 public:
  Bone(const BoneData& data, int parent) : data_(&data), parent_(parent) { SetToSetupPose(); }

  float x = 0, y = 0;
  float rotation = 0;  // degrees, counter-clockwise
  float scaleX = 1, scaleY = 1;

  const BoneData& data() const { return *data_; }
  int parent() const { return parent_; }  // -1 for a root bone
  void SetToSetupPose();

  // Bone space to skeleton space, as of the last UpdateWorldTransform.
  const Affine2D& world() const { return world_; }
  glm::vec2 worldPosition() const { return {world_.tx, world_.ty}; }
  float worldRotation() const;  // degrees of the bone's x axis in skeleton space
  // Local transform on top of the parent's world transform (or `root` for a root bone).
  void UpdateWorldTransform(const Affine2D& parentWorld);

 private:
  const BoneData* data_;
  int parent_;
  Affine2D world_;
};

}  // namespace engine
