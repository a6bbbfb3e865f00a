/*
 * Passes one set of time, weight and blend arguments to the timelines in stored order.
 */
#include "Engine/Skeleton/Animation.h"

namespace engine {

void Animation::Apply(Skeleton& skeleton, const SkeletonPose& below, float time, float alpha, float weight,
                      MixBlend blend) const {
  for (const Timeline& t : timelines) t.Apply(skeleton, below, time, alpha, weight, blend);
}

}  // namespace engine
