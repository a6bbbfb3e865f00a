/*
 * Loads WAV files as clips that hold path, format and length but no samples. Load first finds the
 * file for a content path, while the loader registered for .wav starts at LoadFile with a file
 * already found. Both share the current world's cache, so a file loaded once gives the same clip
 * again.
 */
#include "Engine/Audio/AudioClip.h"

#include <SDL.h>

#include <unordered_map>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {
// The current world's, as the rest of its loaded content.
struct ClipCache {
  std::unordered_map<std::string, std::shared_ptr<AudioClip>> clips;
};
std::unordered_map<std::string, std::shared_ptr<AudioClip>>& Cache() {
  return World::current().Service<ClipCache>().clips;
}
}  // namespace

// Makes a clip from a name and a length alone, with no file behind it and no cache entry.
AudioClip::AudioClip(std::string name, float lengthSeconds) : length_(lengthSeconds) {
  SetName(std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& contentPath) {
  auto file = Paths::FindContent(contentPath);
  if (!file) {
    Log::Error("Audio clip not found: " + contentPath);
    return nullptr;
  }
  return LoadFile(*file, contentPath);
}

std::shared_ptr<AudioClip> AudioClip::LoadFile(const std::filesystem::path& path, const std::string& contentPath) {
  // By the file found, not the content path: another content root may hold another file.
  auto& cache = Cache();
  const std::string cacheKey = path.string();
  // Only successes are stored, so a file that failed is tried again on the next call.
  if (auto it = cache.find(cacheKey); it != cache.end()) return it->second;
  const auto* file = &path;
  // SDL_LoadWAV needs no audio device, so the headless backend learns the length too.
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 bytes = 0;
  if (!SDL_LoadWAV(file->string().c_str(), &spec, &buffer, &bytes)) {
    Log::Error("Audio clip cannot be read: " + file->string() + " (" + SDL_GetError() + ")");
    return nullptr;
  }
  // The samples can go at once: only the byte count and the format are used below.
  SDL_FreeWAV(buffer);
  // Bytes in one sample of all channels: 16-bit stereo gives 16 / 8 * 2 = 4.
  const int frameBytes = (SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels;
  // Both values are divisors in the length below.
  if (spec.freq <= 0 || frameBytes <= 0) {
    Log::Error("Audio clip has no usable format: " + file->string());
    return nullptr;
  }

  auto clip = std::make_shared<AudioClip>();
  auto stem = std::filesystem::path(contentPath).stem().string();
  clip->SetName(stem);
  clip->contentPath_ = contentPath;
  clip->filePath_ = file->string();
  clip->frequency_ = spec.freq;
  clip->channels_ = spec.channels;
  // With 4-byte frames at 44100 Hz, 176400 bytes are 44100 frames, so 1 second.
  clip->length_ = static_cast<float>(static_cast<double>(bytes / frameBytes) / spec.freq);
  cache.emplace(cacheKey, clip);
  return clip;
}

namespace {
// The constant exists so that its initialiser registers the loader during static initialisation.
const bool kRegistered = [] {
  AssetDatabase::RegisterFileLoader(".wav", [](const std::filesystem::path& file, const std::string& key) {
    return std::static_pointer_cast<Asset>(AudioClip::LoadFile(file, key));
  });
  return true;
}();
}  // namespace

}  // namespace engine
