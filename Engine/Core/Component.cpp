/*
 * Lets a component read its name and transform from its object, and turns changes of its enabled
 * flag into World calls.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/World.h"

namespace engine {

Transform* Component::transform() const {
  return gameObject_ ? gameObject_->transform() : nullptr;
}

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name() : none;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Awake only the flag changes. After it, enabling under an inactive object also stops at
  // the flag, while disabling still reaches the World.
  if (!alive() || !gameObject_ || !awoken_) return;
  if (enabled && gameObject_->activeInHierarchy())
    World::current().EnableComponent(this);
  else if (!enabled)
    World::current().DisableComponent(this);
}

bool Component::isActiveAndEnabled() const {
  return alive() && enabled_ && gameObject_ && gameObject_->activeInHierarchy();
}

}  // namespace engine
