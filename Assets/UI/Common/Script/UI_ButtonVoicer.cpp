/*
 * Turns pointer events into calls on the core controller's audio manager: entering plays one
 * preset, pressing plays the other and then buzzes if `vibrate` is set.
 */
#include "UI/Common/Script/UI_ButtonVoicer.h"

#include "Runtime/Core/CoreController.h"
#include "UI/Common/Script/VibratorHelper.h"

namespace {
void Play(const std::shared_ptr<Quilmar::AudioClipSetting>& preset) {
  // Looked up on every call, so no reference to the audio manager is held here.
  Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager->Play(preset);
}
}  // namespace

void UI_ButtonVoicer::OnPointerEnter(engine::PointerEventData&) {
  Play(enterAudio);
}

void UI_ButtonVoicer::OnPointerDown(engine::PointerEventData&) {
  Play(downAudio);
  if (vibrate) VibratorHelper::Vibrate();
}

void UI_ButtonVoicer::Reflect(engine::ClassBuilder<UI_ButtonVoicer>& b) {
  b.Base<engine::Component>()
      .Field("enterAudio", &UI_ButtonVoicer::enterAudio)
      .Field("downAudio", &UI_ButtonVoicer::downAudio)
      .Field("vibrate", &UI_ButtonVoicer::vibrate);
}

ENGINE_REGISTER(UI_ButtonVoicer)
