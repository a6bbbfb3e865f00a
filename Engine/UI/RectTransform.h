#pragma once
#include <array>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "Engine/Core/Transform.h"
#include "Engine/Render/Rect.h"

namespace engine {

// The transform of canvas objects: a rectangle placed relative to its parent's rectangle.
//   anchorMin/anchorMax  fractions (0..1) of the parent rect; equal anchors pin a point, apart
//                        ones stretch the rect with the parent
//   pivot                fraction of its own rect that sits at its position (0..1)
//   sizeDelta            the size, less the span between the anchors
//   anchoredPosition     the pivot's offset from the point between the anchors at the pivot
// Canvas space has y up. localPosition is derived from these: the UI layout pass re-derives it
// each frame before input and before drawing, and the setters below do it at once. A write to
// localPosition itself (a tween, SetPosition) is carried into anchoredPosition at the next pass,
// so either may be used (when both changed since the last pass, anchoredPosition wins). A plain
// Transform parent counts as a zero-size rect at its origin.
class RectTransform : public Transform {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0.0f, 0.0f};
  glm::vec2 sizeDelta{100.0f, 100.0f};
  glm::vec2 pivot{0.5f, 0.5f};

  // Its rectangle in its own local space: x, y are the bottom-left corner (y up), w, h the size.
  Rect rect() const;
  glm::vec2 size() const;

  // Set and re-derive localPosition now, so position() is right at once.
  void SetAnchoredPosition(glm::vec2 value);
  void SetSizeDelta(glm::vec2 value);
  // Re-derives localPosition from the parent rect, the anchors and anchoredPosition now.
  void ForceUpdateRectTransform();

  // World-space corners: bottom left, top left, top right, bottom right.
  std::array<glm::vec3, 4> GetWorldCorners() const;
  // A world point (canvas world coordinates) in this rect's local space.
  glm::vec2 WorldToLocal(glm::vec2 world) const;
  // True when the world point lies inside the rect (rotation and scale respected).
  bool ContainsWorldPoint(glm::vec2 world) const;

  static void Reflect(ClassBuilder<RectTransform>& b);

  // For the UI layout pass: the rect this object gets inside `parentRect`, and the re-derive.
  Rect RectInParent(const Rect& parentRect) const;
  void SyncWith(const Rect& parentRect);
  // A root canvas places itself on the screen; the pass leaves its localPosition alone.
  void SetDrivenByCanvas(bool driven) { canvasDriven_ = driven; }
  bool drivenByCanvas() const { return canvasDriven_; }

 protected:
  // Placed as soon as it wakes, so a copy moved by world position before the next layout pass
  // (a pooled floating text) keeps that place.
  void Awake() override { ForceUpdateRectTransform(); }

 private:
  Rect ParentRect() const;
  bool canvasDriven_ = false;
  bool synced_ = false;
  glm::vec3 syncedLocal_{0.0f};
  glm::vec2 syncedAnchored_{0.0f};
};

}  // namespace engine
