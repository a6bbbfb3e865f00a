#pragma once
#include <memory>

#include "Engine/Core/GameObject.h"
#include "Engine/UI/EventHandlers.h"
#include "Runtime/Audio/AudioClipSetting.h"

// Press sounds, and an optional buzz, from the pointer events of its object alone: it does not
// look at any button's interactable state, and a press sounds on the way down, before the
// button's click (which comes on release).
class UI_ButtonVoicer : public engine::Component,
                        public engine::IPointerEnterHandler,
                        public engine::IPointerDownHandler {
 public:
  std::shared_ptr<Quilmar::AudioClipSetting> enterAudio;
  std::shared_ptr<Quilmar::AudioClipSetting> downAudio;
  bool vibrate = false;

  void OnPointerEnter(engine::PointerEventData& eventData) override;
  void OnPointerDown(engine::PointerEventData& eventData) override;

  static void Reflect(engine::ClassBuilder<UI_ButtonVoicer>& b);
};
