/*
 * Maps a component's runtime class to a mask of its UI roles, so that callers can test a bit and
 * then use static_cast.
 */
#include "Engine/UI/UIComponentKinds.h"

#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/LayoutGroup.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

uint32_t UIComponentKinds::Of(const Component* c) {
  // A few dozen component classes at most: a short list searched by type identity.
  static std::vector<std::pair<const std::type_info*, uint32_t>> known;
  // typeid looks at the object itself, so this is the most derived class; a null c would throw
  // std::bad_typeid.
  const std::type_info* type = &typeid(*c);
  for (const auto& [t, kinds] : known)
    if (t == type) return kinds;
  uint32_t kinds = 0;
  if (dynamic_cast<const RectTransform*>(c)) kinds |= kRectTransform;
  if (dynamic_cast<const Canvas*>(c)) kinds |= kCanvas;
  if (dynamic_cast<const CanvasGroup*>(c)) kinds |= kCanvasGroup;
  if (dynamic_cast<const RectMask2D*>(c)) kinds |= kRectMask;
  if (dynamic_cast<const Graphic*>(c)) kinds |= kGraphic;
  if (dynamic_cast<const LayoutGroup*>(c)) kinds |= kLayoutGroup;
  if (dynamic_cast<const ContentSizeFitter*>(c)) kinds |= kFitter;
  // A class without any UI role is stored as well, with 0, so its casts are not repeated either.
  known.emplace_back(type, kinds);
  return kinds;
}

}  // namespace engine
