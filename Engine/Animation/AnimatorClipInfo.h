#pragma once

namespace engine {

struct AnimationClip;

// One clip of a layer's current state and its share of the state's motion. `clip` is null for
// a blend entry that names no clip.
struct AnimatorClipInfo {
  const AnimationClip* clip = nullptr;
  float weight = 0.0f;
};

}  // namespace engine
