/*
 * Keeps one chain of entries per track, in which the current entry owns the one it replaced
 * through mixingFrom_. Setting an animation goes through NewEntry and Replace, Update moves the
 * clocks and ends mixes, and Apply walks the chains to write the pose. Update does not touch the
 * skeleton, so new times show only after the next Apply.
 */
#include "Engine/Skeleton/AnimationState.h"

#include "Engine/Skeleton/Animation.h"
#include "Engine/Skeleton/Skeleton.h"
#include "Engine/Skeleton/SkeletonData.h"

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::unique_ptr<TrackEntry> AnimationState::NewEntry(const Animation* animation, int trackIndex) {
  if (spare_.empty()) return std::make_unique<TrackEntry>(animation, trackIndex);
  std::unique_ptr<TrackEntry> entry = std::move(spare_.back());
  spare_.pop_back();
  entry->Reset(animation, trackIndex);
  return entry;
}

// Detaches the rest of the chain before storing an entry, so a spare never owns another; a null
// entry does nothing.
void AnimationState::Recycle(std::unique_ptr<TrackEntry> entry) {
  while (entry) {
    std::unique_ptr<TrackEntry> next = std::move(entry->mixingFrom_);
    spare_.push_back(std::move(entry));
    entry = std::move(next);
  }
}

TrackEntry* AnimationState::Replace(int trackIndex, std::unique_ptr<TrackEntry> entry) {
  if (trackIndex < 0) {
    Recycle(std::move(entry));
    return nullptr;
  }
  if (trackIndex >= static_cast<int>(tracks_.size())) tracks_.resize(trackIndex + 1);
  // Taken after the resize, which may move the slots and would leave an earlier reference
  // dangling.
  std::unique_ptr<TrackEntry>& slot = tracks_[trackIndex];
  if (slot && entry->mixDuration > 0.0f) {
    // Only one step of history is kept, so quick successive changes cannot pile up entries.
    Recycle(std::move(slot->mixingFrom_));
    entry->mixingFrom_ = std::move(slot);
  } else {
    Recycle(std::move(slot));
  }
  slot = std::move(entry);
  return slot.get();
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const Animation* animation, bool loop) {
  if (!animation) return nullptr;
  auto entry = NewEntry(animation, trackIndex);
  entry->loop = loop;
  entry->mixDuration = data_->defaultMix;
  return Replace(trackIndex, std::move(entry));
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, const std::string& animationName, bool loop) {
  return SetAnimation(trackIndex, data_->FindAnimation(animationName), loop);
}

TrackEntry* AnimationState::SetEmptyAnimation(int trackIndex, float mixDuration) {
  auto entry = NewEntry(nullptr, trackIndex);
  entry->mixDuration = mixDuration;
  return Replace(trackIndex, std::move(entry));
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
  if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
  return tracks_[trackIndex].get();
}

void AnimationState::ClearTrack(int trackIndex) {
  if (trackIndex >= 0 && trackIndex < static_cast<int>(tracks_.size())) tracks_[trackIndex].reset();
}

void AnimationState::ClearTracks() {
  tracks_.clear();
}

void AnimationState::Update(float delta) {
  for (auto& track : tracks_) {
    for (TrackEntry* e = track.get(); e; e = e->mixingFrom_.get()) {
      e->trackTime += delta * e->timeScale;
      // A mix runs in unscaled time: with timeScale 2 and delta 0.1, trackTime gains 0.2 but
      // mixTime 0.1.
      if (e->mixingFrom_) e->mixTime += delta;
    }
    for (TrackEntry* e = track.get(); e; e = e->mixingFrom_.get())
      if (e->mixingFrom_ && e->mixTime >= e->mixDuration) Recycle(std::move(e->mixingFrom_));
  }
}

// Splits weight between the old entry and this one: at weight 1 and mix 0.25 they get 0.75 and
// 0.25. An entry without an animation applies nothing itself, so the old pose simply loses weight.
void AnimationState::ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float weight) {
  float own = weight;
  if (const TrackEntry* from = entry.mixingFrom()) {
    const float mix = entry.mixProgress();
    ApplyEntry(skeleton, *from, weight * (1.0f - mix));
    own = weight * mix;
  }
  if (entry.animation() && own > 0.0f)
    entry.animation()->Apply(skeleton, below_, entry.AnimationTime(), entry.alpha, own, entry.mixBlend);
}

void AnimationState::Apply(Skeleton& skeleton) {
  skeleton.SetToSetupPose();
  for (const auto& track : tracks_) {
    if (!track) continue;
    // Captured once per track, so both sides of a mix blend against the same pose although the
    // older one has already written to the skeleton.
    below_.Capture(skeleton);
    ApplyEntry(skeleton, *track, 1.0f);
  }
}

}  // namespace engine
