#pragma once

namespace engine {

// How a track entry's keyed values combine with the pose below it. Every AnimationState::Apply
// starts from the setup pose and applies the tracks from the lowest index up, so "the pose below"
// is the setup pose for the lowest track that keys a property.
//   Setup    the keyed value mixes with the setup pose by alpha; lower tracks are overridden
//   First    the keyed value mixes with the pose below by alpha (what a track's entries usually
//            carry; the same as Replace in this runtime, kept so content can say what it means)
//   Replace  the keyed value mixes with the pose below by alpha
//   Add      the keyed offset from the setup pose is added, scaled by alpha
enum class MixBlend { Setup, First, Replace, Add };

}  // namespace engine
