#pragma once
#include <glm/vec2.hpp>
#include <memory>
#include <string>

#include "Engine/Core/Color.h"
#include "Engine/Render/Affine2D.h"

namespace engine {

class Sprite;

// A sprite placed on a bone: its centre at (x, y) in the bone's space, turned by `rotation`
// degrees and stretched to width × height (by default the sprite's natural size).
class Attachment {
 public:
  std::string name;
  std::shared_ptr<Sprite> sprite;
  float x = 0, y = 0;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
  float width = 0, height = 0;
  Color color = Color::White();

  // Attachment space (centre at the origin, y down as in the picture) to bone space (y up).
  Affine2D LocalTransform() const;
};

}  // namespace engine
