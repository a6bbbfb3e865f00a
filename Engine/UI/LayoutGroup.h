#pragma once
#include <glm/vec2.hpp>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Render/Rect.h"

namespace engine {

class RectTransform;

// Base of the layout groups: places the active RectTransform children of its object inside its
// rect, less the padding, in child order. The children's anchors become the parent's top-left
// corner and their anchoredPosition and sizeDelta are set by the group (each UI layout pass).
class LayoutGroup : public Component {
 public:
  enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };
  struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Reflect(ClassBuilder<RectOffset>& b);
  };

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // The size its children need with the padding (what a ContentSizeFitter asks for).
  virtual glm::vec2 PreferredSize(const Rect& own) = 0;
  // Places the children inside `own` (the object's rect).
  virtual void Arrange(const Rect& own) = 0;

  static void Reflect(ClassBuilder<LayoutGroup>& b);

 protected:
  // The children taking part, with their sizes inside `own`; kept between frames.
  void CollectChildren(const Rect& own);
  // Puts a child's top-left corner at `topLeft` (from the parent's top-left, y down) with `size`.
  static void Place(RectTransform* child, const Rect& own, glm::vec2 topLeft, glm::vec2 size);
  // 0, 0.5 or 1 for the alignment's column and row.
  glm::vec2 AlignmentFraction() const;

  struct Child {
    RectTransform* rect;
    glm::vec2 size;
  };
  std::vector<Child> children_;
};

}  // namespace engine
