#pragma once
#include "Engine/Core/Component.h"

namespace engine {

// Clips what its object's children draw to its rect (on screen, the rect's bounding box), and
// pointers outside the rect do not reach them. Scroll views put one on their viewport.
class RectMask2D : public Component {
 public:
  static void Reflect(ClassBuilder<RectMask2D>& b);
};

}  // namespace engine
