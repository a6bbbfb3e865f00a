/*
 * Derives a canvas object's rectangle and localPosition from its anchors, pivot, size and parent
 * rectangle. Sizes are computed on demand by walking up the parents, while SyncWith stores the
 * position and remembers what it wrote. That memory lets the next sync tell an outside write to
 * localPosition from its own.
 */
#include "Engine/UI/RectTransform.h"

#include <glm/mat4x4.hpp>

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

Rect RectTransform::ParentRect() const {
  if (auto* p = dynamic_cast<const RectTransform*>(parent())) return p->rect();
  return Rect{};
}

Rect RectTransform::RectInParent(const Rect& parentRect) const {
  // With a parent 800 wide, anchors at 0 and 1 and sizeDelta -20, the width is 780; a pivot of 0.5
  // then puts the left edge at -390, since the pivot is the local origin.
  const glm::vec2 s = glm::vec2(parentRect.w, parentRect.h) * (anchorMax - anchorMin) + sizeDelta;
  return Rect{-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

Rect RectTransform::rect() const {
  return RectInParent(ParentRect());
}

glm::vec2 RectTransform::size() const {
  const Rect r = rect();
  return {r.w, r.h};
}

void RectTransform::SyncWith(const Rect& parentRect) {
  if (canvasDriven_) return;
  // Only localPosition changed since the last sync, so the difference moves into anchoredPosition;
  // without this the lines below would overwrite the outside write.
  if (synced_ && anchoredPosition == syncedAnchored_ && localPosition != syncedLocal_)
    anchoredPosition += glm::vec2(localPosition - syncedLocal_);
  const glm::vec2 parentMin(parentRect.x, parentRect.y);
  const glm::vec2 parentSize(parentRect.w, parentRect.h);
  // With a parent spanning -400 to 400 and both anchors at 1, the reference is 400, and an
  // anchoredPosition of -30 gives 370.
  const glm::vec2 reference = parentMin + parentSize * (anchorMin + (anchorMax - anchorMin) * pivot);
  localPosition.x = reference.x + anchoredPosition.x;
  localPosition.y = reference.y + anchoredPosition.y;
  syncedLocal_ = localPosition;
  syncedAnchored_ = anchoredPosition;
  synced_ = true;
}

void RectTransform::ForceUpdateRectTransform() {
  SyncWith(ParentRect());
}

void RectTransform::SetAnchoredPosition(glm::vec2 value) {
  ForceUpdateRectTransform();  // keep a pending localPosition write from being taken for this one
  anchoredPosition = value;
  ForceUpdateRectTransform();
}

void RectTransform::SetSizeDelta(glm::vec2 value) {
  sizeDelta = value;
  ForceUpdateRectTransform();
}

std::array<glm::vec3, 4> RectTransform::GetWorldCorners() const {
  const Rect r = rect();
  const glm::mat4 m = localToWorldMatrix();
  auto at = [&](float x, float y) { return glm::vec3(m * glm::vec4(x, y, 0.0f, 1.0f)); };
  return {at(r.x, r.y), at(r.x, r.y + r.h), at(r.x + r.w, r.y + r.h), at(r.x + r.w, r.y)};
}

glm::vec2 RectTransform::WorldToLocal(glm::vec2 world) const {
  return glm::vec2(InverseTransformPoint(glm::vec3(world, 0.0f)));
}

bool RectTransform::ContainsWorldPoint(glm::vec2 world) const {
  const Rect r = rect();
  // Testing in local space lets a plain range check handle rotation and scale; points on the edges
  // count as inside.
  const glm::vec2 p = WorldToLocal(world);
  return p.x >= r.x && p.y >= r.y && p.x <= r.x + r.w && p.y <= r.y + r.h;
}

void RectTransform::Reflect(ClassBuilder<RectTransform>& b) {
  b.Base<Transform>()
      .Field("anchorMin", &RectTransform::anchorMin)
      .Field("anchorMax", &RectTransform::anchorMax)
      .Field("anchoredPosition", &RectTransform::anchoredPosition)
      .Field("sizeDelta", &RectTransform::sizeDelta)
      .Field("pivot", &RectTransform::pivot);
}

}  // namespace engine

ENGINE_REGISTER(engine::RectTransform)
