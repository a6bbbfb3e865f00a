#pragma once
#include <glm/vec2.hpp>

#include "Engine/Core/Color.h"
#include "Engine/Core/Component.h"
#include "Engine/Render/Affine2D.h"
#include "Engine/Render/Rect.h"

namespace engine {

class Canvas;
class Renderer;
class RectTransform;

// Base of what a canvas draws (Image, TextLabel). Drawn by the UI pass in child order, and hit
// by pointers inside its rect when raycastTarget is on.
class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
  // The nearest enabled canvas up the parent chain, or nullptr.
  Canvas* canvas() const;

  // Multipliers on top of `color` that only drawing sees: a selectable's tint and a toggle's
  // fade, so game code may set `color` freely.
  void SetTint(Color tint) { tint_ = tint; }
  Color tint() const { return tint_; }
  void SetAlphaMultiplier(float alpha) { alphaMultiplier_ = alpha; }
  float alphaMultiplier() const { return alphaMultiplier_; }

  // The point (canvas world coordinates) hits this graphic.
  virtual bool Raycast(glm::vec2 worldPoint) const;
  // The size its content asks for (a label's text); zero when it has no opinion.
  virtual glm::vec2 preferredSize() const { return {0.0f, 0.0f}; }

  // Drawing, from the UI pass: `toScreen` maps this graphic's local space, y flipped to point
  // down, to screen pixels; `local` is its rect in that space; `alpha` the groups' product;
  // `pixelsPerUnit` the canvas scale.
  virtual void Draw(Renderer& renderer, const Affine2D& toScreen, const Rect& local, float alpha,
                    float pixelsPerUnit) = 0;

  static void Reflect(ClassBuilder<Graphic>& b);

 protected:
  // What drawing multiplies: color × tint, alpha by the fade and the groups.
  Color DrawColor(float groupAlpha) const;

 private:
  Color tint_ = Color::White();
  float alphaMultiplier_ = 1.0f;
};

}  // namespace engine
