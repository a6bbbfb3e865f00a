#pragma once
#include <cstdint>

#include "Engine/Core/Handle.h"

namespace Quilmar {

class AudioController;

// What AudioManager::Play hands out: one use of a pooled player. It stays valid until that
// player goes back to its pool (a non-looping sound that ended or was stopped, the first frame
// after) and tests empty from then on, also once the pool has given the player to another
// caller, so a kept handle can never stop someone else's sound. A stopped looping player never
// returns to the pool, so its handle stays valid. Stopping through an empty handle does nothing.
class AudioPlayerHandle {
 public:
  AudioPlayerHandle() = default;
  // The current use of `player` (empty for nullptr).
  explicit AudioPlayerHandle(AudioController* player);

  // The player while this use lasts, else nullptr.
  AudioController* get() const;
  explicit operator bool() const { return get() != nullptr; }
  // Stops the sound while this use lasts; nothing otherwise.
  void Stop();

 private:
  engine::Handle<AudioController> player_;
  uint64_t lease_ = 0;
};

}  // namespace Quilmar
