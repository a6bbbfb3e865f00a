/*
 * Registers the clipping mask with reflection, adding no fields to Component's.
 */
#include "Engine/UI/RectMask2D.h"

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void RectMask2D::Reflect(ClassBuilder<RectMask2D>& b) {
  b.Base<Component>();
}

}  // namespace engine

ENGINE_REGISTER(engine::RectMask2D)
