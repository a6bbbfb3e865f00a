#pragma once
#include <cstdint>
#include <glm/vec3.hpp>
#include <memory>
#include <string>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Handle.h"
#include "Runtime/Audio/AudioClipSetting.h"
#include "Runtime/Common/PoolItem.h"

namespace Quilmar {

// A pooled sound player with a source of its own.
//
//   state                        | entered by                  | left by
//   inactive, new                | the pool's copy             | SetUp
//   active, playing              | SetUp, then Play            | end of a non-looping sound, Stop()
//   active, silent, non-looping  | the sound ended or stopped  | its next Update: Release()
//   inactive, in the free queue  | Release()                   | GetItem, then SetUp
//   active, silent, looping      | Stop() of a looping sound   | never: it is not reused
class AudioController : public PoolItem<AudioController> {
 public:
  std::shared_ptr<AudioClipSetting> setting;
  engine::Handle<engine::AudioSource> audioSource;

  // The inactive player template under `root` and a pool of its copies.
  static std::unique_ptr<ObjectPool<AudioController>> CreatePool(engine::Transform* root);

  using PoolItem<AudioController>::SetUp;
  // Loads the preset by key (at every call); false, with the error logged and the player back
  // in its pool, when no preset has that key.
  bool SetUp(const std::string& audioKey);
  // Activates the player (a first activation wakes it) and configures its source.
  void SetUp(const std::shared_ptr<AudioClipSetting>& preset);
  void Play();
  void PlayAt(const glm::vec3& position);
  void Stop();
  // Back to the pool's free queue, then inactive. Ends the current use (see lease()).
  void Release() override;
  // Which use of this player is current: it changes each time the player goes back to its
  // pool, which empties every AudioPlayerHandle made before.
  uint64_t lease() const { return _lease; }

  static void Reflect(engine::ClassBuilder<AudioController>& b);

 protected:
  void Awake() override;
  void Update() override;

 private:
  uint64_t _lease = 1;
};

}  // namespace Quilmar
