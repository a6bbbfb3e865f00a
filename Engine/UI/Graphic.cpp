/*
 * Gives drawn components their shared lookups, a rectangular hit test and their final colour.
 */
#include "Engine/UI/Graphic.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

// Null when the object has some other kind of transform, in which case Raycast reports no hit.
RectTransform* Graphic::rectTransform() const {
  return dynamic_cast<RectTransform*>(transform());
}

Canvas* Graphic::canvas() const {
  for (Transform* t = transform(); t; t = t->parent())
    if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return c;
  return nullptr;
}

bool Graphic::Raycast(glm::vec2 worldPoint) const {
  const RectTransform* rt = rectTransform();
  return rt && rt->ContainsWorldPoint(worldPoint);
}

Color Graphic::DrawColor(float groupAlpha) const {
  Color c = color * tint_;
  // With a white tint, a colour alpha of 0.8, a multiplier of 0.5 and a group alpha of 0.5 draw at
  // 0.2.
  c.a *= alphaMultiplier_ * groupAlpha;
  return c;
}

void Graphic::Reflect(ClassBuilder<Graphic>& b) {
  b.Base<Component>().Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace engine

ENGINE_REGISTER(engine::Graphic)
