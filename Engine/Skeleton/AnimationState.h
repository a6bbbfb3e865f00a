#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Skeleton/SkeletonPose.h"
#include "Engine/Skeleton/TrackEntry.h"

namespace engine {

class Animation;
class Skeleton;
class SkeletonData;

// Numbered tracks, each holding its current entry (and, while a change mixes in, the entry it
// replaced). Apply poses a skeleton from the setup pose up through the tracks in index order;
// a higher track mixes over what the lower ones left (see MixBlend).
//
// Changing a track's animation keeps the previous entry as the new one's mixingFrom for the
// new entry's mixDuration (the data's defaultMix, or the duration given to SetEmptyAnimation):
// the old pose fades out while the new one fades in, each by its own alpha, and properties only
// one of them keys fade to or from the pose below.
class AnimationState {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& data() const { return *data_; }

  // Plays `animation` (one of the data's) on the track from its start; returns the new entry,
  // owned by the state and valid until it is replaced and its mix has ended (or the track is
  // cleared).
  TrackEntry* SetAnimation(int trackIndex, const Animation* animation, bool loop);
  // By name; nullptr (and the track unchanged) when the data has no such animation.
  TrackEntry* SetAnimation(int trackIndex, const std::string& animationName, bool loop);
  // An animation of nothing that fades the track's previous pose out over `mixDuration`.
  TrackEntry* SetEmptyAnimation(int trackIndex, float mixDuration);
  // The entry on the track now, or nullptr.
  TrackEntry* GetCurrent(int trackIndex) const;
  // Drops the track's entries at once (no mix).
  void ClearTrack(int trackIndex);
  void ClearTracks();
  int trackCount() const { return static_cast<int>(tracks_.size()); }

  // Advances every entry (and the entries it mixes from) by delta × its timeScale, and ends
  // mixes that have run their duration.
  void Update(float delta);
  // Poses the skeleton's bones and slots. Does not update world transforms.
  void Apply(Skeleton& skeleton);

 private:
  TrackEntry* Replace(int trackIndex, std::unique_ptr<TrackEntry> entry);
  // Entries are recycled, so changing animations every few frames allocates nothing once warm.
  std::unique_ptr<TrackEntry> NewEntry(const Animation* animation, int trackIndex);
  void Recycle(std::unique_ptr<TrackEntry> entry);
  void ApplyEntry(Skeleton& skeleton, const TrackEntry& entry, float weight);

  std::shared_ptr<const SkeletonData> data_;
  std::vector<std::unique_ptr<TrackEntry>> tracks_;
  std::vector<std::unique_ptr<TrackEntry>> spare_;
  SkeletonPose below_;  // scratch: the pose before the track being applied
};

}  // namespace engine
