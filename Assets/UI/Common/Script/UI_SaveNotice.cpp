/*
 * Runs the banner on one countdown, `_left`, which Show fills and Update drains; the fade is
 * worked out from what is left.
 */
#include "UI/Common/Script/UI_SaveNotice.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Reflection/ClassBuilder.h"

void UI_SaveNotice::Show(const std::string& message) {
  text->SetText(message);
  // A new message may arrive during a fade, so it starts again at full alpha and full time.
  canvasGroup->alpha = 1.0f;
  _left = showTime + fadeTime;
  gameObject()->SetActive(true);
}

UI_SaveNotice* UI_SaveNotice::Showing() {
  auto* notice = dynamic_cast<UI_SaveNotice*>(Find(false));
  return notice && notice->gameObject()->activeInHierarchy() ? notice : nullptr;
}

void UI_SaveNotice::Update() {
  _left -= engine::Time::deltaTime();
  if (_left <= 0.0f) {
    gameObject()->SetActive(false);
    return;
  }
  // With a fade of 0.5 s the ratio stays capped at 1 until 0.5 s are left; at 0.25 s alpha is 0.5.
  // A zero fade time skips the division.
  canvasGroup->alpha = fadeTime > 0.0f ? std::min(_left / fadeTime, 1.0f) : 1.0f;
}

void UI_SaveNotice::Reflect(engine::ClassBuilder<UI_SaveNotice>& b) {
  b.Base<engine::Component>()
      .Field("text", &UI_SaveNotice::text)
      .Field("canvasGroup", &UI_SaveNotice::canvasGroup)
      .Field("showTime", &UI_SaveNotice::showTime)
      .Field("fadeTime", &UI_SaveNotice::fadeTime);
}

ENGINE_REGISTER(UI_SaveNotice)
