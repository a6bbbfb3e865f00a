#pragma once
#include <array>
#include <vector>

#include "Engine/Core/Color.h"

namespace engine {

class Skeleton;

// The local values of every bone and the colour of every slot at one moment: what a track
// mixes from. Capture reuses its storage, so taking one every frame allocates nothing once warm.
struct SkeletonPose {
  struct BoneValues {
    float x, y, rotation, scaleX, scaleY;
  };
  std::vector<BoneValues> bones;
  std::vector<Color> slotColors;

  void Capture(const Skeleton& skeleton);
};

}  // namespace engine
