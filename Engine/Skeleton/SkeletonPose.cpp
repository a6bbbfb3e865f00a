/*
 * Copies a live skeleton's local bone values and slot colours into index-matched arrays, which
 * Timeline::Apply reads as the pose below a track.
 */
#include "Engine/Skeleton/SkeletonPose.h"

#include "Engine/Skeleton/Skeleton.h"

namespace engine {

void SkeletonPose::Capture(const Skeleton& skeleton) {
  bones.resize(skeleton.bones().size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const Bone& b = skeleton.bones()[i];
    bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  slotColors.resize(skeleton.slots().size());
  for (size_t i = 0; i < slotColors.size(); ++i) slotColors[i] = skeleton.slots()[i].color;
}

}  // namespace engine
