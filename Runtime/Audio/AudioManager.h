#pragma once
#include <memory>
#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/Audio/AudioClipSetting.h"
#include "Runtime/Audio/AudioPlayerHandle.h"
#include "Runtime/Common/ObjectPool.h"

namespace Quilmar {

class AudioController;

// The audio manager on the core object: hands every sound to a pooled player routed to the
// framework mixer "QuilmarMixer", whose volumes the settings record sets.
class AudioManager : public engine::Component {
 public:
  std::shared_ptr<engine::AudioMixer> mixer;

  // A player set up from the preset of that key and started; an empty handle (and an error in
  // the log) when no preset has the key. The handle lasts until the player goes back to its
  // pool: one frame after a non-looping sound has ended or was stopped; a looping one until
  // the run ends (see AudioPlayerHandle).
  AudioPlayerHandle Play(const std::string& audioKey);
  // The same with a preset in hand; an empty handle, taking no player, when there is none.
  AudioPlayerHandle Play(const std::shared_ptr<AudioClipSetting>& audioSetting);

  ~AudioManager() override;
  static void Reflect(engine::ClassBuilder<AudioManager>& b);

 protected:
  void Awake() override;

 private:
  std::unique_ptr<ObjectPool<AudioController>> _audioControllerPool;
};

}  // namespace Quilmar
