/*
 * Lists a blend entry's content fields for reflection; clipIndex is derived by
 * AnimatorController::Resolve instead.
 */
#include "Engine/Animation/ChildMotion.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void ChildMotion::Reflect(ClassBuilder<ChildMotion>& b) {
  b.Field("clip", &ChildMotion::clip).Field("threshold", &ChildMotion::threshold);
}

}  // namespace engine

ENGINE_REGISTER(engine::ChildMotion)
