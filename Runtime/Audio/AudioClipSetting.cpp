/*
 * Describes the sound preset to reflection as an asset with named fields; the strings are the
 * names registered, independent of the C++ members.
 */
#include "Runtime/Audio/AudioClipSetting.h"

namespace Quilmar {

void AudioClipSetting::Reflect(engine::ClassBuilder<AudioClipSetting>& b) {
  b.Base<engine::Asset>()
      .Field("audioClip", &AudioClipSetting::audioClip)
      .Field("group", &AudioClipSetting::group)
      .Field("loop", &AudioClipSetting::loop)
      .Field("volume", &AudioClipSetting::volume)
      .Field("spatialize", &AudioClipSetting::spatialize);
}

}  // namespace Quilmar

ENGINE_REGISTER(Quilmar::AudioClipSetting)
