/*
 * Keeps one backend per world, in a world service, and forwards the static calls to it. Open(),
 * Use() and the first call to backend() fill the slot; Close() empties it, after which backend()
 * would fill it again with a headless one.
 */
#include "Engine/Audio/AudioSystem.h"

#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {
// The current world's sound output; it stops its sounds and closes when the world ends.
struct Output {
  std::unique_ptr<AudioBackend> backend;
  Output() = default;
  Output(const Output&) = delete;
  Output& operator=(const Output&) = delete;
  ~Output() {
    if (backend) backend->StopAll();
  }
};
// Returns the slot itself and not the backend, so callers can test, replace or reset it.
std::unique_ptr<AudioBackend>& Current() {
  return World::current().Service<Output>().backend;
}
}  // namespace

AudioBackend& AudioSystem::Open(bool headless) {
  if (!headless) {
    std::string why;
    if (auto sdl = SdlAudioBackend::Create(why)) return Use(std::move(sdl));
    // Said once; the game plays on as it does without a window.
    Log::Info("No sound device was found, so the game plays without sound (" + why + ")");
    // Goes through Install() and not Use(), so the fallback does not log a second line.
    return Install(std::make_unique<HeadlessAudioBackend>());
  }
  return Use(std::make_unique<HeadlessAudioBackend>());
}

AudioBackend& AudioSystem::Use(std::unique_ptr<AudioBackend> backend) {
  AudioBackend& installed = Install(std::move(backend));
  Log::Info(std::string("Audio backend: ") + installed.name());
  return installed;
}

AudioBackend& AudioSystem::Install(std::unique_ptr<AudioBackend> backend) {
  auto& current = Current();
  // The old backend falls silent before the assignment destroys it.
  if (current) current->StopAll();
  current = std::move(backend);
  return *current;
}

void AudioSystem::Close() {
  auto& current = Current();
  if (current) current->StopAll();
  current.reset();
}

AudioBackend& AudioSystem::backend() {
  auto& current = Current();
  if (!current) current = std::make_unique<HeadlessAudioBackend>();
  return *current;
}

bool AudioSystem::isOpen() {
  return Current() != nullptr;
}

void AudioSystem::Update(float deltaTime) {
  // Reads the slot directly, since backend() would create an output where none is open.
  if (auto& current = Current()) current->Update(deltaTime);
}

void AudioSystem::RefreshGains() {
  if (auto& current = Current()) current->RefreshGains();
}

}  // namespace engine
