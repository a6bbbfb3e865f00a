#pragma once
#include <memory>

#include "Engine/Audio/AudioBackend.h"

namespace engine {

// The current world's sound output, closed with the world. The app opens it once (SDL unless
// headless; without a sound device it says so in one line and plays silent); anything asked of
// it before that gets the headless backend, which is what tests use.
class AudioSystem {
 public:
  // Opens the SDL backend, or the headless one when `headless` is set or SDL fails.
  static AudioBackend& Open(bool headless);
  // Replaces the backend (stopping every sound of the old one); tests pass a fresh headless one.
  static AudioBackend& Use(std::unique_ptr<AudioBackend> backend);
  static void Close();

  static AudioBackend& backend();
  static bool isOpen();
  // Advances the backend by the frame's time; the loop calls it once per frame.
  static void Update(float deltaTime);
  // Re-applies every playing voice's gain; a no-op while nothing is open.
  static void RefreshGains();

 private:
  static AudioBackend& Install(std::unique_ptr<AudioBackend> backend);
};

}  // namespace engine
