#include "Engine/Skeleton/SkeletonPose.h"

#include "Engine/Skeleton/BoneData.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/SlotData.h"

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

void SkeletonPose::CaptureSetup(const Skeleton& skeleton) {
  bones.resize(skeleton.bones().size());
  for (size_t i = 0; i < bones.size(); ++i) {
    const BoneData& b = skeleton.bones()[i].data();
    bones[i] = {b.x, b.y, b.rotation, b.scaleX, b.scaleY};
  }
  slotColors.resize(skeleton.slots().size());
  for (size_t i = 0; i < slotColors.size(); ++i) slotColors[i] = skeleton.slots()[i].data().color;
}

}  // namespace engine
