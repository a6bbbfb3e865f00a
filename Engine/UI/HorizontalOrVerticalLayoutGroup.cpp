/*
 * Lays children out along one line, using axis_ to pick the vector component so that the same code
 * serves rows and columns. PreferredSize sums sizes along the line and takes the largest across
 * it, while Arrange walks a cursor along the line.
 */
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize(const Rect& own) {
  CollectChildren(own);
  // Used as glm::vec2 indices: 0 is x, 1 is y.
  const int along = axis_, across = 1 - axis_;
  glm::vec2 total(0.0f);
  for (const Child& c : children_) {
    total[along] += c.size[along];
    total[across] = std::max(total[across], c.size[across]);
  }
  // The check matters because size() - 1 is unsigned and would wrap around with no children.
  if (children_.size() > 1) total[along] += spacing * static_cast<float>(children_.size() - 1);
  return total + glm::vec2(padding.left + padding.right, padding.top + padding.bottom);
}

void HorizontalOrVerticalLayoutGroup::Arrange(const Rect& own) {
  CollectChildren(own);
  const int along = axis_, across = 1 - axis_;
  const glm::vec2 inner(own.w - padding.left - padding.right, own.h - padding.top - padding.bottom);
  float length = 0.0f;
  for (const Child& c : children_) length += c.size[along];
  if (children_.size() > 1) length += spacing * static_cast<float>(children_.size() - 1);
  const glm::vec2 align = AlignmentFraction();
  const glm::vec2 start(padding.left, padding.top);
  // With 300 of inner width, three children of 60 and spacing 10, the length is 200, so centring
  // begins 50 past the left padding.
  float cursor = start[along] + (inner[along] - length) * align[along];
  for (const Child& c : children_) {
    glm::vec2 size = c.size;
    // Filling the cross side leaves no free space there, so the alignment then has no effect
    // across the line.
    if (childForceExpand) size[across] = inner[across];
    glm::vec2 topLeft;
    topLeft[along] = cursor;
    topLeft[across] = start[across] + (inner[across] - size[across]) * align[across];
    Place(c.rect, own, topLeft, size);
    cursor += size[along] + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::Reflect(ClassBuilder<HorizontalOrVerticalLayoutGroup>& b) {
  b.Base<LayoutGroup>()
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
      .Field("childForceExpand", &HorizontalOrVerticalLayoutGroup::childForceExpand);
}

}  // namespace engine

ENGINE_REGISTER(engine::HorizontalOrVerticalLayoutGroup)
