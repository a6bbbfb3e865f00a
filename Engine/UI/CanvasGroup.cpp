/*
 * Exposes the group's four settings to reflection under their field names, with Component as the
 * base, and registers the class.
 */
#include "Engine/UI/CanvasGroup.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void CanvasGroup::Reflect(ClassBuilder<CanvasGroup>& b) {
  b.Base<Component>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace engine

ENGINE_REGISTER(engine::CanvasGroup)
