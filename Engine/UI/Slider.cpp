/*
 * Turns a number in a range into anchor positions, and pointer positions back into that number.
 * Calls from code and pointer input both end in Set, which clamps, stores, moves the rects and
 * then notifies. A left press either jumps the value to the pointer or, on the handle, records
 * grabOffset_, which later drags subtract. OnEnable brings a loaded value into range without
 * notifying anyone.
 */
#include "Engine/UI/Slider.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectTransform.h"

ENGINE_ENUM(engine::Slider::Direction, false, {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2},
            {"TopToBottom", 3})

namespace engine {

// The limits are put in order first because std::clamp needs lo <= hi, and minValue may be the
// larger one.
float Slider::ClampValue(float v) const {
  const float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

// An inverted range works too: from 10 down to 0, the value 7.5 gives (7.5 - 10) / (0 - 10) =
// 0.25. Equal limits return 0 instead of dividing by zero.
float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.0f;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
  SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}
void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

void Slider::Set(float v, bool notify) {
  v = ClampValue(v);
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  // Value and anchors are up to date before listeners run, so value() already gives them the new
  // number, and a listener that sets the same number again stops at the equality test.
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const int a = axis();
  const float n = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    glm::vec2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
    if (reverse())
      lo[a] = 1.0f - n;
    else
      hi[a] = n;
    fill->anchorMin = lo;
    fill->anchorMax = hi;
    fill->ForceUpdateRectTransform();
  }
  if (RectTransform* handle = handleRect.get()) {
    glm::vec2 lo{0.0f, 0.0f}, hi{1.0f, 1.0f};
    // The anchors meet at one point along the axis and still span the other. At n = 0.25 a
    // reversed slider has its handle at 0.75 and its fill from 0.75 to 1.
    lo[a] = hi[a] = reverse() ? 1.0f - n : n;
    handle->anchorMin = lo;
    handle->anchorMax = hi;
    handle->ForceUpdateRectTransform();
  }
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
  return isActiveAndEnabled() && IsInteractable() && eventData.button == PointerEventData::InputButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
  // The track is the handle's (or the fill's) parent rect, else the slider itself.
  const RectTransform* track = nullptr;
  if (RectTransform* h = handleRect.get()) track = dynamic_cast<const RectTransform*>(h->parent());
  if (!track)
    if (RectTransform* f = fillRect.get()) track = dynamic_cast<const RectTransform*>(f->parent());
  if (!track) track = dynamic_cast<const RectTransform*>(transform());
  if (!track) return;
  const Rect r = track->rect();
  const int a = axis();
  const float length = a == 0 ? r.w : r.h;
  if (length <= 0.0f) return;
  const glm::vec2 local = track->WorldToLocal(eventData.position) - grabOffset_;
  // On a track with r.x = -100 and a length of 200, local.x = 50 gives 150 / 200 = 0.75, which a
  // reversed slider turns into 0.25.
  float n = ((a == 0 ? local.x - r.x : local.y - r.y)) / length;
  n = std::clamp(n, 0.0f, 1.0f);
  SetNormalizedValue(reverse() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (!MayDrag(eventData)) return;
  Selectable::OnPointerDown(eventData);
  grabOffset_ = {0.0f, 0.0f};
  RectTransform* handle = handleRect.get();
  if (handle && handle->ContainsWorldPoint(eventData.pressPosition)) {
    // Keep the point of the handle that was grabbed under the pointer.
    const Rect hr = handle->rect();
    const glm::vec2 centre(hr.x + hr.w * 0.5f, hr.y + hr.h * 0.5f);
    // Grabbed 6 units right of its centre, the handle gets an x offset of 6, so UpdateDrag aims 6
    // units left of the pointer and the first move causes no jump.
    grabOffset_ = handle->WorldToLocal(eventData.pressPosition) - centre;
  } else {
    UpdateDrag(eventData);
  }
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;
}

void Slider::OnDrag(PointerEventData& eventData) {
  // Tested again on every move, so a slider disabled in the middle of a drag stops following.
  if (!MayDrag(eventData)) return;
  UpdateDrag(eventData);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  value_ = ClampValue(value_);
  UpdateVisuals();
}

void Slider::Reflect(ClassBuilder<Slider>& b) {
  b.Base<Selectable>()
      .Field("fillRect", &Slider::fillRect)
      .Field("handleRect", &Slider::handleRect)
      .Field("direction", &Slider::direction)
      .Field("minValue", &Slider::minValue)
      .Field("maxValue", &Slider::maxValue)
      .Field("wholeNumbers", &Slider::wholeNumbers)
      .Field("value", &Slider::value_);
}

}  // namespace engine

ENGINE_REGISTER(engine::Slider)
