#pragma once
#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/Render/Rect.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/UIEvent.h"

namespace engine {

class RectTransform;

// A scroll view: `content` moves inside `viewport` (its own rect when unset), which clips it
// (a RectMask2D is added to the viewport when it wakes). Vertical by default. Frame by frame:
//   frame  pointer                                       ScrollRect does
//   1      goes down on it or a child                    stops any glide
//   2..    moves less than the drag threshold            nothing (a button under it still clicks)
//   k      passes the threshold                          drag starts: the pressed button gets its up, no click
//   k..    moves while held                              content follows the pointer (rubber band past the ends with
//   Elastic) n      comes up                                      drag ends; with inertia the content glides on and
//   slows any    wheel over it                                 content moves scrollSensitivity units per notch, kept
//   inside each   (LateUpdate, not dragging)                    glide, and Elastic springs back / Clamped stays inside
// verticalNormalizedPosition: 1 shows the top of the content, 0 the bottom. Give the content its
// pivot at the top (y 1), so that a list growing under a ContentSizeFitter keeps its top in place.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
 public:
  enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

  Handle<RectTransform> content;
  Handle<RectTransform> viewport;
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity left after one second
  float scrollSensitivity = 40.0f;  // canvas units per wheel notch
  UIEvent<glm::vec2> onValueChanged;

  float verticalNormalizedPosition();
  void SetVerticalNormalizedPosition(float value);
  float horizontalNormalizedPosition();
  glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0.0f, 0.0f}; }
  bool dragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

  static void Reflect(ClassBuilder<ScrollRect>& b);

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  RectTransform* view() const;
  void UpdateBounds();
  glm::vec2 CalculateOffset(glm::vec2 delta) const;
  void SetContentAnchoredPosition(glm::vec2 position);
  float NormalizedPosition(int axis);
  void SetNormalizedPosition(float value, int axis);

  Rect viewBounds_;     // in the viewport's space: x, y the bottom-left corner
  Rect contentBounds_;  // the content's rect in the viewport's space (grown to the view when smaller)
  glm::vec2 velocity_{0.0f};
  glm::vec2 prevPosition_{0.0f};
  glm::vec2 pointerStartLocal_{0.0f};
  glm::vec2 contentStartPosition_{0.0f};
  bool dragging_ = false;
};

}  // namespace engine
