#include "Engine/UI/SkeletonGraphic.h"

#include "Engine/Core/GameObject.h"

namespace engine {

void SkeletonGraphic::Draw(Renderer& renderer, const Affine2D& toScreen, const Rect&, float alpha, float) {
  const Color c = DrawColor(alpha);
  if (c.a <= 0.0f) return;
  // The graphic's local space has y down; the skeleton's has it up.
  DrawSkeleton(renderer, toScreen * Affine2D::Scale(scale, -scale), c);
}

void SkeletonGraphic::OnEnable() {
  StartPlaying();
}
void SkeletonGraphic::OnDisable() {
  StopPlaying();
}

void SkeletonGraphic::Reflect(ClassBuilder<SkeletonGraphic>& b) {
  b.Base<Graphic>();
  SkeletonPlayer::ReflectFields(b);
  b.Field("scale", &SkeletonGraphic::scale);
}

}  // namespace engine

ENGINE_REGISTER(engine::SkeletonGraphic)
