#pragma once
#include <memory>

#include "Engine/Render/Sprite.h"
#include "Engine/UI/Graphic.h"

namespace engine {

// A sprite stretched over its rect, tinted by color; without a sprite a plain coloured quad.
// preserveAspect fits the sprite's natural aspect inside the rect, placed by the pivot.
class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  bool preserveAspect = false;

  void Draw(Renderer& renderer, const Affine2D& toScreen, const Rect& local, float alpha, float pixelsPerUnit) override;

  static void Reflect(ClassBuilder<Image>& b);
};

}  // namespace engine
