#include "Engine/Skeleton/Attachment.h"

#include <glm/trigonometric.hpp>

namespace engine {

Affine2D Attachment::LocalTransform() const {
  // The picture's y points down; bone space's points up.
  return Affine2D::TRS({x, y}, glm::radians(rotation), {scaleX, scaleY}) * Affine2D::Scale(1, -1);
}

}  // namespace engine
