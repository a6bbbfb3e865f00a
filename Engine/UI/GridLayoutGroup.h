#pragma once
#include "Engine/UI/LayoutGroup.h"

namespace engine {

// Children in cells of cellSize, row by row from the top left, `spacing` apart. The column count
// is constraintCount with FixedColumnCount, follows from constraintCount rows with
// FixedRowCount, and is as many as fit the padded width with Flexible.
class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

  glm::vec2 cellSize{100.0f, 100.0f};
  glm::vec2 spacing{0.0f, 0.0f};
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  glm::vec2 PreferredSize(const Rect& own) override;
  void Arrange(const Rect& own) override;

  static void Reflect(ClassBuilder<GridLayoutGroup>& b);

 private:
  int Columns(const Rect& own, int count) const;
};

}  // namespace engine
