#pragma once
#include <string>
#include <vector>

#include "Engine/Skeleton/MixBlend.h"
#include "Engine/Skeleton/Timeline.h"

namespace engine {

class Skeleton;
struct SkeletonPose;

// A named set of timelines; its duration is the time of its last key (0 for an empty one).
class Animation {
 public:
  std::string name;
  float duration = 0;
  std::vector<Timeline> timelines;

  // Every timeline's share at `time` (seconds into the animation); see Timeline::Apply.
  void Apply(Skeleton& skeleton, const SkeletonPose& below, float time, float alpha, float weight,
             MixBlend blend) const;
};

}  // namespace engine
