/*
 * Ties a handle to one use of a pooled player by storing its lease number and comparing it again
 * on each access.
 */
#include "Runtime/Audio/AudioPlayerHandle.h"

#include "Runtime/Audio/AudioController.h"

namespace Quilmar {

AudioPlayerHandle::AudioPlayerHandle(AudioController* player) : player_(player) {
  if (player) lease_ = player->lease();
}

AudioController* AudioPlayerHandle::get() const {
  AudioController* player = player_.get();
  // A stored lease of 3 against a player now at 4 means that use is over, so the result is
  // nullptr.
  return player && player->lease() == lease_ ? player : nullptr;
}

void AudioPlayerHandle::Stop() {
  if (AudioController* player = get()) player->Stop();
}

}  // namespace Quilmar
