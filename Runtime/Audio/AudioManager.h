#pragma once
#include <memory>
#include <string>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/GameObject.h"
#include "Runtime/Audio/AudioClipSetting.h"
#include "Runtime/Common/ObjectPool.h"

namespace Quilmar {

class AudioController;

// The audio manager on the core object: hands every sound to a pooled player routed to the
// framework mixer "QuilmarMixer", whose volumes the settings record sets.
class AudioManager : public engine::Component {
 public:
  std::shared_ptr<engine::AudioMixer> mixer;

  // A player set up from the preset of that key and started; nullptr (and an error in the log)
  // when no preset has the key.
  AudioController* Play(const std::string& audioKey);
  // The same with a preset in hand; nullptr, taking no player, when there is none.
  AudioController* Play(const std::shared_ptr<AudioClipSetting>& audioSetting);

  ~AudioManager() override;
  static void Reflect(engine::ClassBuilder<AudioManager>& b);

 protected:
  void Awake() override;

 private:
  std::unique_ptr<ObjectPool<AudioController>> _audioControllerPool;
};

}  // namespace Quilmar
