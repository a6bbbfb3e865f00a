#pragma once
#include "Engine/UI/HorizontalOrVerticalLayoutGroup.h"

namespace engine {

// Its children in a row, in child order (see HorizontalOrVerticalLayoutGroup).
class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
 public:
  HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
  static void Reflect(ClassBuilder<HorizontalLayoutGroup>& b);
};

}  // namespace engine
