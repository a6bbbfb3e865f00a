#pragma once
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UIEvent.h"

namespace engine {

class RectTransform;

// A value between minValue and maxValue, set by pressing or dragging on the slider. The fill
// rect's anchors follow the value (0 to the value's fraction), the handle sits at it. Frame by frame:
//   frame  pointer / code                          Slider does
//   1      goes down on the track                  value jumps under the pointer; Pressed look
//   1      goes down on the handle                 value stays (the grab point is kept)
//   2..    moves while held (no drag threshold)    value follows the pointer, onValueChanged each change
//   n      comes up                                 look back to Selected; value stays
//   any    SetValue(v)                             clamped (rounded with wholeNumbers); onValueChanged if it changed
//   any    SetValueWithoutNotify(v)                the same without any listener
class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  Handle<RectTransform> fillRect;
  Handle<RectTransform> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  UIEvent<float> onValueChanged;

  float value() const { return value_; }
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // 0..1 across the range.
  float normalizedValue() const;
  void SetNormalizedValue(float n);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

  static void Reflect(ClassBuilder<Slider>& b);

 protected:
  void OnEnable() override;

 private:
  float ClampValue(float v) const;
  void Set(float v, bool notify);
  void UpdateVisuals();
  void UpdateDrag(const PointerEventData& eventData);
  bool MayDrag(const PointerEventData& eventData) const;
  bool reverse() const { return direction == Direction::RightToLeft || direction == Direction::TopToBottom; }
  int axis() const { return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1; }

  float value_ = 0.0f;
  glm::vec2 grabOffset_{0.0f};
};

}  // namespace engine
