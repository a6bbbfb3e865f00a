/*
 * Supplies what the concrete layout groups share: gathering the children with their sizes, placing
 * one child, and turning the alignment into fractions.
 */
#include "Engine/UI/LayoutGroup.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/RectTransform.h"

ENGINE_ENUM(engine::LayoutGroup::TextAnchor, false, {"UpperLeft", 0}, {"UpperCenter", 1}, {"UpperRight", 2},
            {"MiddleLeft", 3}, {"MiddleCenter", 4}, {"MiddleRight", 5}, {"LowerLeft", 6}, {"LowerCenter", 7},
            {"LowerRight", 8})

namespace engine {

void LayoutGroup::CollectChildren(const Rect& own) {
  children_.clear();
  for (Transform* t : transform()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(t);
    // Inactive children take no space, so the others close up.
    if (!rt || !t->gameObject()->activeSelf() || !t->gameObject()->alive()) continue;
    const Rect r = rt->RectInParent(own);
    children_.push_back({rt, {r.w, r.h}});
  }
}

void LayoutGroup::Place(RectTransform* child, const Rect& own, glm::vec2 topLeft, glm::vec2 size) {
  (void)own;
  child->anchorMin = child->anchorMax = glm::vec2(0.0f, 1.0f);
  child->sizeDelta = size;
  // Converts to the pivot's position with y up: a 100 by 40 child with a centred pivot and its
  // corner at (10, 20) gets (60, -40).
  child->anchoredPosition = {topLeft.x + child->pivot.x * size.x, -(topLeft.y + (1.0f - child->pivot.y) * size.y)};
}

glm::vec2 LayoutGroup::AlignmentFraction() const {
  const int i = static_cast<int>(childAlignment);
  // Relies on the enum listing three columns per row: MiddleRight is 5, so 5 % 3 = 2 gives 1.0 and
  // 5 / 3 = 1 gives 0.5.
  return {(i % 3) * 0.5f, (i / 3) * 0.5f};
}

void LayoutGroup::RectOffset::Reflect(ClassBuilder<RectOffset>& b) {
  b.Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Reflect(ClassBuilder<LayoutGroup>& b) {
  b.Base<Component>().Field("padding", &LayoutGroup::padding).Field("childAlignment", &LayoutGroup::childAlignment);
}

}  // namespace engine

ENGINE_REGISTER(engine::LayoutGroup)
