#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Skeleton/SkeletonPlayer.h"

namespace engine {

// A skeleton in the world: drawn at its object's position, rotation (about z) and scale, one
// world unit being `pixelsPerUnit` screen pixels from the screen's centre, y up. Drawn by the
// UI pass before the canvases (see SkeletonSystem).
class SkeletonAnimation : public Component, public SkeletonPlayer {
 public:
  float pixelsPerUnit = 100;

  static void Reflect(ClassBuilder<SkeletonAnimation>& b);

  // World placement to screen pixels, as drawn this frame.
  Affine2D SkeletonToScreen(float screenWidth, float screenHeight) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
