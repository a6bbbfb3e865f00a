/*
 * Sets sizeDelta on each constrained axis so that the rect comes out at the size its content
 * prefers. The first enabled layout group on the object supplies that size, or the first enabled
 * graphic when there is no such group. With neither, or without a RectTransform, nothing changes.
 */
#include "Engine/UI/ContentSizeFitter.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectTransform.h"

ENGINE_ENUM(engine::ContentSizeFitter::FitMode, false, {"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2})

namespace engine {

void ContentSizeFitter::Fit(const Rect& parentRect) {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt || (horizontalFit == FitMode::Unconstrained && verticalFit == FitMode::Unconstrained)) return;
  const Rect own = rt->RectInParent(parentRect);
  glm::vec2 wanted(own.w, own.h);
  bool found = false;
  for (const auto& c : gameObject()->components()) {
    if (!c->alive() || !c->isActiveAndEnabled()) continue;
    if (auto* group = dynamic_cast<LayoutGroup*>(c.get())) {
      wanted = group->PreferredSize(own);
      found = true;
      break;
    }
  }
  if (!found)
    for (const auto& c : gameObject()->components())
      if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) {
        wanted = g->preferredSize();
        found = true;
        break;
      }
  if (!found) return;
  const FitMode modes[2] = {horizontalFit, verticalFit};
  const float parentSize[2] = {parentRect.w, parentRect.h};
  // A rect's size is the anchors' share of the parent plus sizeDelta, so that share is subtracted.
  // For a wanted width of 300 in a parent 400 wide with anchors at 0 and 0.5, sizeDelta.x becomes
  // 300 - 200 = 100.
  for (int a = 0; a < 2; ++a)
    if (modes[a] != FitMode::Unconstrained)
      rt->sizeDelta[a] = wanted[a] - parentSize[a] * (rt->anchorMax[a] - rt->anchorMin[a]);
}

void ContentSizeFitter::Reflect(ClassBuilder<ContentSizeFitter>& b) {
  b.Base<Component>()
      .Field("horizontalFit", &ContentSizeFitter::horizontalFit)
      .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

}  // namespace engine

ENGINE_REGISTER(engine::ContentSizeFitter)
