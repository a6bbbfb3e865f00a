#pragma once
#include "Engine/UI/LayoutGroup.h"

namespace engine {

// Children in a row or a column, `spacing` apart, each keeping its own size along the line; with
// childForceExpand the other side fills the padded rect (full-width rows, full-height keys).
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0.0f;
  bool childForceExpand = false;

  glm::vec2 PreferredSize(const Rect& own) override;
  void Arrange(const Rect& own) override;

  static void Reflect(ClassBuilder<HorizontalOrVerticalLayoutGroup>& b);

 protected:
  explicit HorizontalOrVerticalLayoutGroup(int axis) : axis_(axis) {}

 private:
  int axis_;  // 0: a row, 1: a column
};

}  // namespace engine
