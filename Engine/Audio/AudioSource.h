#pragma once
#include <memory>

#include "Engine/Audio/AudioBackend.h"
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixerGroup.h"
#include "Engine/Core/Component.h"

namespace engine {

// Plays one clip at a time through a mixer group. The sound heard is volume × the group's gain
// chain; changes of volume, group or mixer reach a playing sound at once (fields changed
// directly are picked up at the end of the frame). Disabling or destroying the source stops it.
//
//   state    | entered by                                  | left by
//   silent   | creation, Stop(), the clip's end, disabling | Play() with a clip while active
//   playing  | Play()                                      | Stop(), end of a non-looping clip
//
// A non-looping clip ends on engine time (headless) or when the device has played it (SDL);
// isPlaying() turns false from then on.
class AudioSource : public Component {
 public:
  std::shared_ptr<AudioClip> clip;
  std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;
  bool loop = false;
  float volume = 1.0f;
  bool spatialize = false;   // kept for content; every sound plays unpositioned
  bool playOnAwake = false;  // start when enabled

  // Starts the clip from its beginning (restarting a sound already playing). Without a clip,
  // or while the source is not active and enabled, nothing plays.
  void Play();
  void Stop();
  bool isPlaying() const;
  // Set and apply at once.
  void SetVolume(float value);
  void SetOutputAudioMixerGroup(std::shared_ptr<AudioMixerGroup> group);

  static void Reflect(ClassBuilder<AudioSource>& b);

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ApplyChanges();
  AudioVoiceId voice_ = 0;
  float appliedVolume_ = 1.0f;
  bool appliedLoop_ = false;
  std::shared_ptr<AudioMixerGroup> appliedGroup_;
};

}  // namespace engine
