#pragma once
#include <array>
#include <string>
#include <vector>

#include "Engine/Skeleton/MixBlend.h"

namespace engine {

class Skeleton;
struct SkeletonPose;

// The keys of one property of one bone or slot over an animation's time.
//   Rotate      one value, degrees added to the bone's setup rotation
//   Translate   two values, added to the bone's setup position
//   Scale       two values, multiplying the bone's setup scale
//   Attachment  an attachment name per key (empty: hide), held until the next key
//   Color       four values (r, g, b, a), the slot's colour
// Between two keys the value moves linearly, holds (stepped) or follows a cubic curve from
// (0, 0) to (1, 1) given by its two control points (x of time, y of value), as the earlier key
// says.
class Timeline {
 public:
  enum class Kind { Rotate, Translate, Scale, Attachment, Color };
  enum class Curve { Linear, Stepped, Bezier };

  struct Key {
    float time = 0;
    std::array<float, 4> values{};
    std::string attachment;
    Curve curve = Curve::Linear;
    std::array<float, 4> bezier{};  // cx1, cy1, cx2, cy2
  };

  Kind kind = Kind::Rotate;
  int target = 0;         // bone index, or slot index for Attachment and Color
  std::vector<Key> keys;  // by rising time

  // The keyed values at `time` (before the first key: the first key's; after the last: the
  // last's). Not for Attachment.
  std::array<float, 4> ValuesAt(float time) const;
  // The key in force at `time` (the last one at or before it; the first before any), or -1
  // when there are no keys.
  int KeyIndexAt(float time) const;

  // Adds this entry's share to the property of `skeleton`: the value the entry wants (the key at
  // `time` mixed by `alpha` over `below`, the pose before this track, or over the setup pose, as
  // `blend` says) minus `below`, times `weight` (its share of a running mix, 1 otherwise).
  // Attachments switch when weight × alpha is at least one half.
  void Apply(Skeleton& skeleton, const SkeletonPose& below, float time, float alpha, float weight,
             MixBlend blend) const;

  // y of the cubic curve at x, both 0..1.
  static float BezierAt(const std::array<float, 4>& controls, float x);
};

}  // namespace engine
