/*
 * Registers the vertical layout group for reflection with its base class, adding no fields.
 */
#include "Engine/UI/VerticalLayoutGroup.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void VerticalLayoutGroup::Reflect(ClassBuilder<VerticalLayoutGroup>& b) {
  b.Base<HorizontalOrVerticalLayoutGroup>();
}

}  // namespace engine

ENGINE_REGISTER(engine::VerticalLayoutGroup)
