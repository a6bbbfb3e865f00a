#pragma once
#include "Engine/Core/Signal.h"

namespace engine {

// A world's tie to the sound output: advances the backend once per frame, in the input phase,
// with the frame's time (so the headless backend ends clips on engine time), and silences every
// sound when the world ends. Created by the first sound source that wakes.
class AudioClock {
 public:
  AudioClock();
  ~AudioClock();
  AudioClock(const AudioClock&) = delete;
  AudioClock& operator=(const AudioClock&) = delete;

 private:
  Signal<>::Token hook_;
};

}  // namespace engine
