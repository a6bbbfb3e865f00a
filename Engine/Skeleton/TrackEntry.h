#pragma once
#include <memory>

#include "Engine/Skeleton/MixBlend.h"

namespace engine {

class Animation;

// One animation playing on a track of an AnimationState. The fields are the entry's settings
// and may be changed at any time; the state advances trackTime by the frame time × timeScale.
class TrackEntry {
 public:
  TrackEntry(const Animation* animation, int trackIndex) : animation_(animation), trackIndex_(trackIndex) {}

  bool loop = false;
  // Plays the animation backwards: animation time runs from its end to its start.
  bool reverse = false;
  float trackTime = 0;  // seconds since the entry started, scaled by timeScale
  float timeScale = 1;
  float alpha = 1;  // how strongly the entry poses the skeleton, 0..1
  MixBlend mixBlend = MixBlend::Replace;
  // Time over which this entry takes over from the one it replaced (mixingFrom).
  float mixDuration = 0;
  float mixTime = 0;

  // nullptr for an empty animation (a pose of nothing, used to fade a track out).
  const Animation* animation() const { return animation_; }
  bool isEmptyAnimation() const;
  int trackIndex() const { return trackIndex_; }
  // The entry this one is mixing from while its mix runs, else nullptr.
  TrackEntry* mixingFrom() const { return mixingFrom_.get(); }
  // 0 at the start of the mix, 1 once it has run its mixDuration.
  float mixProgress() const;

  // The time inside the animation: trackTime wrapped (loop) or held at the end, then turned
  // around when reverse is set.
  float AnimationTime() const;

 private:
  friend class AnimationState;
  void Reset(const Animation* animation, int trackIndex);
  const Animation* animation_;
  int trackIndex_;
  std::unique_ptr<TrackEntry> mixingFrom_;
};

}  // namespace engine
