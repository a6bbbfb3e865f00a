/*
 * Plays clips on SDL_mixer channels and maps each voice id to the channel it runs on. Two tables
 * must agree: voices_ gives the channel of a voice, and channelOwner_ gives the voice last started
 * on a channel, or 0. A sound can end between frames, so IsPlaying() asks the mixer as well as the
 * tables, and Update() later removes the finished voices. Decoded chunks stay cached by file path
 * until the backend is destroyed.
 */
#include "Engine/Audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Core/Log.h"

namespace engine {
namespace {
constexpr int kInitialChannels = 32;

// On a machine without sound the audio libraries list every card and server they failed to
// reach on standard error; the game says once what it means, so for the time of the search
// their output goes nowhere.
class QuietStandardError {
 public:
  // The redirection acts on the process's file descriptor, so it also hides what other threads
  // write to standard error while this object lives. Flushing first sends text already buffered to
  // the real output.
  QuietStandardError() {
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only if the original descriptor was saved, since otherwise it could not be
    // restored.
    if (saved_ >= 0 && null >= 0) dup2(null, STDERR_FILENO);
    if (null >= 0) close(null);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    // Flushes while the redirection still holds, so buffered library output does not appear after
    // the restore.
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_ = -1;
};

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create(std::string& why) {
  const QuietStandardError quiet;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    // The message is copied out here and below before any further SDL call can replace it.
    why = SDL_GetError();
    return nullptr;
  }
  // Asks for 44100 Hz, signed 16-bit samples in native byte order, stereo, and a buffer of 1024
  // sample frames.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    why = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The constructor is private, so std::make_unique cannot be used.
  std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
  // Sized by the count the mixer reports, so the indices of channelOwner_ match real channels.
  backend->channelOwner_.assign(Mix_AllocateChannels(kInitialChannels), 0);
  return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
  // Channels must stop before their chunks are freed; the mixer and the audio subsystem then close
  // in the reverse order of Create().
  Mix_HaltChannel(-1);
  for (auto& [path, chunk] : chunks_)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::ChunkFor(const std::string& filePath) {
  if (auto it = chunks_.find(filePath); it != chunks_.end()) return it->second;
  Mix_Chunk* chunk = Mix_LoadWAV(filePath.c_str());
  if (!chunk) Log::Error("Audio clip cannot be decoded: " + filePath + " (" + Mix_GetError() + ")");
  // A failed decode is stored as nullptr too, so its error is logged once per file and not at each
  // play.
  chunks_[filePath] = chunk;
  return chunk;
}

int SdlAudioBackend::FreeChannel() {
  // Only this thread starts channels, so a channel found silent stays free until we use it.
  for (size_t ch = 0; ch < channelOwner_.size(); ++ch)
    if (!Mix_Playing(static_cast<int>(ch))) return static_cast<int>(ch);
  const int before = static_cast<int>(channelOwner_.size());
  // When all 32 channels are busy this asks for 64 and returns 32, the first new index. If the
  // mixer grants no more, the result is -1.
  const int now = Mix_AllocateChannels(before * 2);
  channelOwner_.resize(now, 0);
  return now > before ? before : -1;
}

AudioVoiceId SdlAudioBackend::Play(const AudioVoiceRequest& request) {
  if (!request.clip || request.clip->filePath().empty()) return 0;
  Mix_Chunk* chunk = ChunkFor(request.clip->filePath());
  if (!chunk) return 0;
  const int channel = FreeChannel();
  if (channel < 0) {
    Log::Error("Audio: no free channel for " + request.clip->contentPath());
    return 0;
  }
  // The channel is silent, but its last voice may still be listed if no Update() has run since it
  // ended.
  if (AudioVoiceId previous = channelOwner_[channel]) voices_.erase(previous);

  AudioVoiceId id = nextId_++;
  Voice voice{request, channel};
  ApplyGain(voice);  // before the start, so the first samples already have the right volume
  // A loop count of -1 repeats until halted, and 0 plays the clip once.
  if (Mix_PlayChannel(channel, chunk, request.loop ? -1 : 0) < 0) {
    Log::Error("Audio: cannot play " + request.clip->contentPath() + " (" + Mix_GetError() + ")");
    return 0;
  }
  channelOwner_[channel] = id;
  voices_.emplace(id, std::move(voice));
  return id;
}

void SdlAudioBackend::Stop(AudioVoiceId id) {
  auto it = voices_.find(id);
  if (it == voices_.end()) return;
  // Halts the channel only while this voice owns it, so a newer sound there would not be cut off.
  if (channelOwner_[it->second.channel] == id) {
    Mix_HaltChannel(it->second.channel);
    channelOwner_[it->second.channel] = 0;
  }
  voices_.erase(it);
}

bool SdlAudioBackend::IsPlaying(AudioVoiceId id) const {
  auto it = voices_.find(id);
  if (it == voices_.end()) return false;
  const int channel = it->second.channel;
  return channelOwner_[channel] == id && Mix_Playing(channel);
}

void SdlAudioBackend::SetVolume(AudioVoiceId id, float volume) {
  if (auto it = voices_.find(id); it != voices_.end()) {
    it->second.request.volume = volume;
    ApplyGain(it->second);
  }
}

void SdlAudioBackend::SetLoop(AudioVoiceId id, bool loop) {
  if (auto it = voices_.find(id); it != voices_.end()) it->second.request.loop = loop;
}

void SdlAudioBackend::SetGroup(AudioVoiceId id, std::shared_ptr<AudioMixerGroup> group) {
  if (auto it = voices_.find(id); it != voices_.end()) {
    it->second.request.group = std::move(group);
    ApplyGain(it->second);
  }
}

void SdlAudioBackend::RefreshGains() {
  for (auto& [id, voice] : voices_) ApplyGain(voice);
}

// Ignores the frame time: the device decides when a clip has ended.
void SdlAudioBackend::Update(float) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    const int channel = it->second.channel;
    if (channelOwner_[channel] != it->first || !Mix_Playing(channel)) {
      if (channelOwner_[channel] == it->first) channelOwner_[channel] = 0;
      // erase() returns the next entry, so the loop advances only in the other branch.
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void SdlAudioBackend::StopAll() {
  Mix_HaltChannel(-1);
  std::fill(channelOwner_.begin(), channelOwner_.end(), 0);
  voices_.clear();
}

void SdlAudioBackend::ApplyGain(const Voice& voice) {
  const auto& group = voice.request.group;
  // Clamping at zero matters because Mix_Volume treats a negative level as a query and would leave
  // the volume unchanged.
  float gain = std::max(0.0f, voice.request.volume) * (group ? group->gain() : 1.0f);
  // MIX_MAX_VOLUME is 128, so a gain of 0.5 gives level 64, and a gain of 10 is cut to 1 and gives
  // 128.
  int level = static_cast<int>(std::lround(std::min(gain, 1.0f) * MIX_MAX_VOLUME));
  Mix_Volume(voice.channel, level);
}

}  // namespace engine
