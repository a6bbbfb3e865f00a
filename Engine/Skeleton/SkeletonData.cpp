/*
 * Looks things up by exact name with a linear scan in which the first match wins; the indices
 * returned are positions in bones and slots.
 */
#include "Engine/Skeleton/SkeletonData.h"

namespace engine {

int SkeletonData::FindBone(const std::string& name) const {
  for (size_t i = 0; i < bones.size(); ++i)
    if (bones[i].name == name) return static_cast<int>(i);
  return -1;
}

int SkeletonData::FindSlot(const std::string& name) const {
  for (size_t i = 0; i < slots.size(); ++i)
    if (slots[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<Skin> SkeletonData::FindSkin(const std::string& name) const {
  for (const auto& skin : skins)
    if (skin->name() == name) return skin;
  return nullptr;
}

// The result points into animations, so it holds only while that vector is not resized.
const Animation* SkeletonData::FindAnimation(const std::string& name) const {
  for (const auto& animation : animations)
    if (animation.name == name) return &animation;
  return nullptr;
}

}  // namespace engine
