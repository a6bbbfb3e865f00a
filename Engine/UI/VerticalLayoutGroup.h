#pragma once
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Its children in a column, in child order (see HorizontalOrVerticalLayoutGroup).
class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
  static void Reflect(ClassBuilder<VerticalLayoutGroup>& b);
};

}  // namespace engine
