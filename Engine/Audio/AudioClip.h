#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "Engine/Core/Asset.h"

namespace engine {

// A sound clip: a content path (e.g. "Audio/click.wav") and its length. The samples are decoded
// by the backend that plays it (SDL_mixer decodes once per clip and keeps the chunk); the length
// is read when the clip is loaded, so the headless backend can end a clip on time.
class AudioClip : public Asset {
 public:
  AudioClip() = default;
  // A clip of a known length that no file backs; the headless backend plays it like any other,
  // the SDL backend plays nothing for it.
  AudioClip(std::string name, float lengthSeconds);

  // Loads the clip at a content path (resolved through Paths::FindContent), once per file and
  // world: later calls in the same world give the same clip. A missing or unreadable file logs an error naming the path
  // and gives nothing.
  static std::shared_ptr<AudioClip> Load(const std::string& contentPath);
  // The same for a file already found; `contentPath` is its key. The content loader reaches
  // ".wav" files through this, so assets may name clips by path ("Audio/click.wav").
  static std::shared_ptr<AudioClip> LoadFile(const std::filesystem::path& file, const std::string& contentPath);

  const std::string& contentPath() const { return contentPath_; }
  // The resolved file, empty for a clip without one.
  const std::string& filePath() const { return filePath_; }
  float length() const { return length_; }
  int frequency() const { return frequency_; }
  int channels() const { return channels_; }

 private:
  std::string contentPath_;
  std::string filePath_;
  float length_ = 0.0f;
  int frequency_ = 0;
  int channels_ = 0;
};

}  // namespace engine
