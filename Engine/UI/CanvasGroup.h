#pragma once
#include "Engine/Core/Component.h"

namespace engine {

// A fader for a subtree: alpha multiplies into everything drawn under it; interactable off
// makes the selectables under it disabled; blocksRaycasts off lets pointers pass through the
// subtree to whatever lies below. ignoreParentGroups starts afresh from this group.
class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  static void Reflect(ClassBuilder<CanvasGroup>& b);
};

}  // namespace engine
