#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Skeleton/Animation.h"
#include "Engine/Skeleton/BoneData.h"
#include "Engine/Skeleton/Skin.h"
#include "Engine/Skeleton/SlotData.h"

namespace engine {

// A skeleton as authored (a ".skeleton" content file, JSON; docs/content.md): bones parent
// first, slots back to front, skins (one of them "default") and animations. Shared by every
// skeleton made from it and never changed after loading.
class SkeletonData : public Asset {
 public:
  std::vector<BoneData> bones;
  std::vector<SlotData> slots;
  std::vector<std::shared_ptr<Skin>> skins;
  std::shared_ptr<Skin> defaultSkin;  // also in `skins`; never null once loaded
  std::vector<Animation> animations;
  // Mix duration used when a track changes from one animation to another.
  float defaultMix = 0;

  int FindBone(const std::string& name) const;  // -1 when none
  int FindSlot(const std::string& name) const;  // -1 when none
  // nullptr when there is none of that name.
  std::shared_ptr<Skin> FindSkin(const std::string& name) const;
  const Animation* FindAnimation(const std::string& name) const;
};

}  // namespace engine
