/*
 * Supplies the clock arithmetic of one track entry: how far its mix has run, and where in the
 * animation its track time falls.
 */
#include "Engine/Skeleton/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "Engine/Skeleton/Animation.h"

namespace engine {

// Assigning a fresh entry restores every default setting and frees the mixingFrom_ chain.
void TrackEntry::Reset(const Animation* animation, int trackIndex) {
  *this = TrackEntry(animation, trackIndex);
}

bool TrackEntry::isEmptyAnimation() const {
  return animation_ == nullptr;
}

float TrackEntry::mixProgress() const {
  if (!mixingFrom_ || mixDuration <= 0.0f) return 1.0f;
  return std::clamp(mixTime / mixDuration, 0.0f, 1.0f);
}

float TrackEntry::AnimationTime() const {
  const float duration = animation_ ? animation_->duration : 0.0f;
  if (duration <= 0.0f) return 0.0f;
  float t = trackTime;
  if (loop) {
    t = std::fmod(t, duration);
    // fmod of a negative time is negative: -0.5 in a 2 s animation becomes 1.5.
    if (t < 0.0f) t += duration;
  } else {
    t = std::clamp(t, 0.0f, duration);
  }
  // Track time 5 in a 2 s animation gives 1 when looping; held, it gives 2, or 0 in reverse.
  return reverse ? duration - t : t;
}

}  // namespace engine
