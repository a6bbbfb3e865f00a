/*
 * Draws a plain quad or a sprite, shrinking the sprite's rect on one side when its aspect is to be
 * kept.
 */
#include "Engine/UI/Image.h"

#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

void Image::Draw(Renderer& renderer, const Affine2D& toScreen, const Rect& local, float alpha, float) {
  const Color c = DrawColor(alpha);
  if (c.a <= 0.0f || local.empty()) return;
  if (!sprite) {
    renderer.DrawQuad(toScreen, local, c);
    return;
  }
  Rect r = local;
  if (preserveAspect) {
    const glm::vec2 natural = sprite->naturalSize();
    // A sprite without a usable natural size fills the whole rect, which also avoids dividing by
    // zero.
    if (natural.x > 0 && natural.y > 0) {
      const float aspect = natural.x / natural.y;
      glm::vec2 pv{0.5f, 0.5f};
      if (const RectTransform* rt = rectTransform()) pv = {rt->pivot.x, 1.0f - rt->pivot.y};  // y points down here
      // A rect wider than the sprite loses width, otherwise height. A square sprite in a 200 by
      // 100 rect becomes 100 wide, and a pivot x of 0.5 moves it right by 50.
      if (r.w / r.h > aspect) {
        const float w = r.h * aspect;
        r.x += (r.w - w) * pv.x;
        r.w = w;
      } else {
        const float h = r.w / aspect;
        r.y += (r.h - h) * pv.y;
        r.h = h;
      }
    }
  }
  renderer.DrawSprite(*sprite, toScreen, r, c);
}

void Image::Reflect(ClassBuilder<Image>& b) {
  b.Base<Graphic>().Field("sprite", &Image::sprite).Field("preserveAspect", &Image::preserveAspect);
}

}  // namespace engine

ENGINE_REGISTER(engine::Image)
