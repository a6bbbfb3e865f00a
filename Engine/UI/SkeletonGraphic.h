#pragma once
#include "Engine/Skeleton/SkeletonPlayer.h"
#include "Engine/UI/Graphic.h"

namespace engine {

// A skeleton on a canvas: drawn by the UI pass in the canvas's order, faded by its groups and
// tinted by `color`. The skeleton's origin sits on the rect's pivot; one skeleton unit is one
// canvas unit, times `scale`. It lives with the UI because it is a canvas graphic; the
// skeleton runtime it draws knows nothing of canvases. A picture, not a control: it takes no
// pointer hits unless raycastTarget is set.
class SkeletonGraphic : public Graphic, public SkeletonPlayer {
 public:
  float scale = 1;

  SkeletonGraphic() { raycastTarget = false; }

  void Draw(Renderer& renderer, const Affine2D& toScreen, const Rect& local, float alpha, float pixelsPerUnit) override;

  static void Reflect(ClassBuilder<SkeletonGraphic>& b);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
