#include "Engine/Tween/TweenRef.h"

#include "Engine/Core/World.h"
#include "Engine/Tween/TweenManager.h"

namespace engine {

TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
  if (TweenManager* m = Manager())
    if (TweenManager::Tween* t = m->Find(id_)) t->onComplete = std::move(fn);
  return *this;
}

bool TweenRef::active() const {
  TweenManager* m = Manager();
  const TweenManager::Tween* t = m ? m->Find(id_) : nullptr;
  return t && Object::Resolve(t->target);
}

void TweenRef::Kill() {
  if (TweenManager* m = Manager())
    if (TweenManager::Tween* t = m->Find(id_)) t->dead = true;
}

TweenManager* TweenRef::Manager() const {
  if (id_ == 0 || !World::exists()) return nullptr;
  return World::current().FindService<TweenManager>();
}

}  // namespace engine
