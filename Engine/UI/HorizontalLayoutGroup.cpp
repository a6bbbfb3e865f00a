/*
 * Registers the row layout for reflection; measuring and placing are inherited from the base
 * class.
 */
#include "Engine/UI/HorizontalLayoutGroup.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void HorizontalLayoutGroup::Reflect(ClassBuilder<HorizontalLayoutGroup>& b) {
  b.Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine

ENGINE_REGISTER(engine::HorizontalLayoutGroup)
