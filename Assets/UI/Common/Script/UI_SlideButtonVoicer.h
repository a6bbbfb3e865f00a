#pragma once
#include "UI/Common/Script/UI_ButtonVoicer.h"

// A voicer for keys that a held pointer may slide onto: such a slide sounds (and buzzes) like a
// press.
class UI_SlideButtonVoicer : public UI_ButtonVoicer {
 public:
  void OnPointerEnter(engine::PointerEventData& eventData) override;

  static void Reflect(engine::ClassBuilder<UI_SlideButtonVoicer>& b);
};
