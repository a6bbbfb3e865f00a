/*
 * Scrolls a content rectangle inside a view by drag, wheel, glide and spring. Input handlers and
 * LateUpdate propose a new anchored position, CalculateOffset measures how far that leaves the
 * content out of range, and SetContentAnchoredPosition applies it and raises onValueChanged. The
 * cached bounds are shared by these steps and describe the content at its current position, so
 * UpdateBounds has to run before they are read. Dragging samples the velocity that LateUpdate
 * later spends on the glide or spring.
 */
#include "Engine/UI/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/PointerEventData.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"

// The numbers have to stay equal to the enumerator values in the header.
ENGINE_ENUM(engine::ScrollRect::MovementType, false, {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2})

namespace engine {
namespace {

// Damps an overshoot so that it approaches viewSize but never reaches it, keeping its sign. For a
// view of 100, an overshoot of 100 gives about 35.5.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0.0f) return 0.0f;
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
         (overStretching < 0.0f ? -1.0f : 1.0f);
}

// One step of a critically damped spring from `current` towards `target`, which it settles on in
// about `smoothTime` without overshooting; `velocity` carries over between steps.
float SpringTowards(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.0f / smoothTime;
  const float x = omega * dt;
  const float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float output = target + (change + temp) * e;
  // True when the step reached or passed the target from either side; the output snaps to it and
  // the velocity becomes zero, which ends the motion.
  if ((target - current > 0.0f) == (output > target)) {
    output = target;
    velocity = dt > 0.0f ? (output - target) / dt : 0.0f;
  }
  return output;
}

float RectMin(const Rect& r, int axis) {
  return axis == 0 ? r.x : r.y;
}
float RectSize(const Rect& r, int axis) {
  return axis == 0 ? r.w : r.h;
}

}  // namespace

RectTransform* ScrollRect::view() const {
  if (RectTransform* v = viewport.get()) return v;
  return dynamic_cast<RectTransform*>(transform());
}

void ScrollRect::Awake() {
  // An existing mask is kept, so a viewport that already has one does not get a second.
  if (RectTransform* v = view(); v && !v->gameObject()->GetComponent<RectMask2D>())
    v->gameObject()->AddComponent<RectMask2D>();
}

// Ends the drag here as well, so that a view disabled in mid-drag does not come back following the
// pointer or gliding.
void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {0.0f, 0.0f};
}

void ScrollRect::UpdateBounds() {
  RectTransform* v = view();
  RectTransform* c = content.get();
  viewBounds_ = v ? v->rect() : Rect{};
  if (!v || !c) {
    contentBounds_ = Rect{};
    return;
  }
  // Starting from inverted extremes makes the first corner set both ends. Taking all four corners
  // gives a bounding box even when the content is rotated or scaled against the view.
  glm::vec2 lo(std::numeric_limits<float>::max()), hi(std::numeric_limits<float>::lowest());
  for (const glm::vec3& corner : c->GetWorldCorners()) {
    const glm::vec2 p = v->WorldToLocal(glm::vec2(corner));
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
  }
  // Content smaller than the view counts as view-sized, grown around its pivot.
  const glm::vec2 viewSize(viewBounds_.w, viewBounds_.h);
  for (int a = 0; a < 2; ++a) {
    const float diff = viewSize[a] - (hi[a] - lo[a]);
    // With a view 300 high, content 100 high and pivot y 1, all 200 missing units go below, so the
    // top edge stays where it is.
    if (diff > 0.0f) {
      lo[a] -= diff * c->pivot[a];
      hi[a] += diff * (1.0f - c->pivot[a]);
    }
  }
  contentBounds_ = Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Returns the correction that brings the content back into range after a move by `delta`, or zero
// on an axis that is in range or does not scroll.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
  glm::vec2 offset(0.0f);
  if (movementType == MovementType::Unrestricted) return offset;
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    const float lo = RectMin(contentBounds_, a) + delta[a];
    const float hi = lo + RectSize(contentBounds_, a);
    // For a view from 0 to 100 and content from -50 to 150, a delta of 60 gives 10 to 210.
    // maxOffset is then -110, so there is no gap at the high end, and minOffset is -10, which is
    // returned to close the gap at the low end.
    const float maxOffset = RectMin(viewBounds_, a) + RectSize(viewBounds_, a) - hi;
    const float minOffset = RectMin(viewBounds_, a) - lo;
    if (maxOffset > 0.001f)
      offset[a] = maxOffset;
    else if (minOffset < -0.001f)
      offset[a] = minOffset;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(glm::vec2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  // Listeners hear of real changes only, and the bounds are refreshed after the move so that the
  // values they receive match it.
  if (position != c->anchoredPosition) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
    onValueChanged.Invoke(glm::vec2(horizontalNormalizedPosition(), verticalNormalizedPosition()));
  }
}

float ScrollRect::NormalizedPosition(int axis) {
  UpdateBounds();
  const float contentSize = RectSize(contentBounds_, axis), viewSize = RectSize(viewBounds_, axis);
  const float contentMin = RectMin(contentBounds_, axis), viewMin = RectMin(viewBounds_, axis);
  // Nothing is hidden here, so the answer is one end or the other; returning early also avoids
  // dividing by zero when the sizes are equal.
  if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
  // Content of 400 starting 150 below the start of a view of 100 gives 150 / 300 = 0.5.
  return (viewMin - contentMin) / (contentSize - viewSize);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  RectTransform* c = content.get();
  if (!c) return;
  UpdateBounds();
  const float hidden = RectSize(contentBounds_, axis) - RectSize(viewBounds_, axis);
  // The inverse of NormalizedPosition: with 300 hidden, a value of 1 puts the content's low edge
  // 300 below the view's, which lines up the tops.
  const float contentMinWanted = RectMin(viewBounds_, axis) - value * hidden;
  glm::vec2 position = c->anchoredPosition;
  const float moved = position[axis] + contentMinWanted - RectMin(contentBounds_, axis);
  // Differences up to 0.01 are treated as rounding and leave both position and velocity alone. A
  // larger one moves the content directly, without raising onValueChanged.
  if (std::fabs(position[axis] - moved) > 0.01f) {
    position[axis] = moved;
    c->SetAnchoredPosition(position);
    velocity_[axis] = 0.0f;
    UpdateBounds();
  }
}

float ScrollRect::verticalNormalizedPosition() {
  return NormalizedPosition(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetNormalizedPosition(value, 1);
}
float ScrollRect::horizontalNormalizedPosition() {
  return NormalizedPosition(0);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  velocity_ = {0.0f, 0.0f};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left || !content) return;
  UpdateBounds();
  // Pointer and content positions are recorded together, so OnDrag can work from the total
  // movement instead of adding up steps.
  pointerStartLocal_ = view()->WorldToLocal(eventData.position);
  contentStartPosition_ = content->anchoredPosition;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerEventData::InputButton::Left || !content) return;
  UpdateBounds();
  const glm::vec2 pointerDelta = view()->WorldToLocal(eventData.position) - pointerStartLocal_;
  glm::vec2 position = contentStartPosition_ + pointerDelta;
  // CalculateOffset expects a move relative to the present bounds, hence the difference from the
  // current position.
  const glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
  position += offset;
  // Adding the offset put the content exactly at its limit; subtracting the damped part lets it
  // stretch past. With a view of 100 and an overshoot of 100, it ends about 35.5 beyond the limit.
  if (movementType == MovementType::Elastic) {
    if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, viewBounds_.w);
    if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, viewBounds_.h);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerEventData::InputButton::Left) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  if (!isActiveAndEnabled() || !content) return;
  UpdateBounds();
  glm::vec2 delta = eventData.scrollDelta;
  delta.y = -delta.y;  // the wheel turned up shows what lies above: the content moves down
  if (vertical && !horizontal) {
    // A view that scrolls on one axis takes whichever wheel axis moved more, so a sideways wheel
    // still scrolls a vertical list.
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0.0f;
  }
  if (horizontal && !vertical) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0.0f;
  }
  glm::vec2 position = content->anchoredPosition + delta * scrollSensitivity;
  // Elastic is limited here too, so the wheel stops at the ends instead of stretching past them.
  if (movementType != MovementType::Unrestricted) position += CalculateOffset(position - content->anchoredPosition);
  SetContentAnchoredPosition(position);
  velocity_ = {0.0f, 0.0f};
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  const float dt = Time::deltaTime();
  UpdateBounds();
  // A zero delta asks how far out of range the content already is.
  const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
  if (!dragging_ && (offset != glm::vec2(0.0f) || velocity_ != glm::vec2(0.0f))) {
    glm::vec2 position = c->anchoredPosition;
    for (int a = 0; a < 2; ++a) {
      if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
        float speed = velocity_[a];
        // The spring takes over the glide's velocity, so content that runs past an end slows down
        // and returns without a jump.
        position[a] = SpringTowards(position[a], position[a] + offset[a], speed, elasticity, dt);
        if (std::fabs(speed) < 1.0f) speed = 0.0f;
        velocity_[a] = speed;
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown independent of frame rate: at 0.135, a speed
        // of 1000 falls to about 367 after half a second. Speeds below 1 become zero so that the
        // glide ends.
        velocity_[a] *= std::pow(decelerationRate, dt);
        if (std::fabs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
        position[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0.0f;
      }
    }
    // Clamped content that would glide past an end this frame is put back before it is applied.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition);
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia && dt > 0.0f) {
    const glm::vec2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
    // Blending smooths uneven pointer movement: at a dt of 0.02 the velocity moves 20% of the way
    // to the newest sample.
    velocity_ = glm::mix(velocity_, newVelocity, std::min(1.0f, dt * 10.0f));
  }
  // Updated on frames without a drag too, so the first sample of a drag does not include older
  // movement.
  prevPosition_ = c->anchoredPosition;
}

void ScrollRect::Reflect(ClassBuilder<ScrollRect>& b) {
  b.Base<Component>()
      .Field("content", &ScrollRect::content)
      .Field("viewport", &ScrollRect::viewport)
      .Field("horizontal", &ScrollRect::horizontal)
      .Field("vertical", &ScrollRect::vertical)
      .Field("movementType", &ScrollRect::movementType)
      .Field("elasticity", &ScrollRect::elasticity)
      .Field("inertia", &ScrollRect::inertia)
      .Field("decelerationRate", &ScrollRect::decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
}

}  // namespace engine

ENGINE_REGISTER(engine::ScrollRect)
