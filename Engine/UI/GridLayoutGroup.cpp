/*
 * Measures and fills a grid of equal cells. PreferredSize and Arrange both collect the children,
 * get a column count from Columns and derive the rows by rounding up. The children's own sizes
 * play no part, as each one is given cellSize.
 */
#include "Engine/UI/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "Engine/Reflection/ClassBuilder.h"

ENGINE_ENUM(engine::GridLayoutGroup::Constraint, false, {"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2})

namespace engine {

int GridLayoutGroup::Columns(const Rect& own, int count) const {
  const int n = std::max(1, constraintCount);
  switch (constraint) {
    case Constraint::FixedColumnCount:
      return n;
    case Constraint::FixedRowCount:
      // Rounds up so that the rows suffice: 7 children in 3 rows give (7 + 2) / 3 = 3 columns.
      return std::max(1, (count + n - 1) / n);
    case Constraint::Flexible:
      break;
  }
  const float inner = own.w - padding.left - padding.right;
  const float step = cellSize.x + spacing.x;
  // n cells have n - 1 gaps, so adding one spacing to the width lets it be divided by whole steps:
  // 320 wide with cells of 100 and spacing 10 gives 330 / 110 = 3 columns. The 0.001 keeps
  // rounding from losing an exact fit.
  return step > 0.0f ? std::max(1, static_cast<int>(std::floor((inner + spacing.x + 0.001f) / step))) : 1;
}

glm::vec2 GridLayoutGroup::PreferredSize(const Rect& own) {
  CollectChildren(own);
  const int count = static_cast<int>(children_.size());
  // Asks only for columns in use, so 2 children under a fixed count of 5 need two cells of width.
  // The inner max keeps the divisor below at 1 or more when there are no children.
  const int columns = std::min(Columns(own, count), std::max(count, 1));
  const int rows = count == 0 ? 0 : (count + columns - 1) / columns;
  const float w = columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
  const float h = rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
  return {w + padding.left + padding.right, h + padding.top + padding.bottom};
}

void GridLayoutGroup::Arrange(const Rect& own) {
  CollectChildren(own);
  const int count = static_cast<int>(children_.size());
  if (count == 0) return;
  const int columns = Columns(own, count);
  const int usedColumns = std::min(columns, count);
  const int rows = (count + columns - 1) / columns;
  const glm::vec2 block(usedColumns * cellSize.x + (usedColumns - 1) * spacing.x,
                        rows * cellSize.y + (rows - 1) * spacing.y);
  const glm::vec2 inner(own.w - padding.left - padding.right, own.h - padding.top - padding.bottom);
  const glm::vec2 align = AlignmentFraction();
  // The block is aligned as a whole, so a partly filled last row still begins at its left edge.
  const glm::vec2 start(padding.left + (inner.x - block.x) * align.x, padding.top + (inner.y - block.y) * align.y);
  for (int i = 0; i < count; ++i) {
    const int col = i % columns, row = i / columns;
    Place(children_[i].rect, own, start + glm::vec2(col * (cellSize.x + spacing.x), row * (cellSize.y + spacing.y)),
          cellSize);
  }
}

void GridLayoutGroup::Reflect(ClassBuilder<GridLayoutGroup>& b) {
  b.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::cellSize)
      .Field("spacing", &GridLayoutGroup::spacing)
      .Field("constraint", &GridLayoutGroup::constraint)
      .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

}  // namespace engine

ENGINE_REGISTER(engine::GridLayoutGroup)
