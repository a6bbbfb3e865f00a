/*
 * Every call looks its tween up again by id, through Manager and then TweenManager::Find, and
 * keeps no pointer to it between calls. When either lookup gives null, the call has no effect and
 * active returns false.
 */
#include "Engine/Tween/TweenRef.h"

#include "Engine/Core/World.h"
#include "Engine/Tween/TweenManager.h"

namespace engine {

// The target is resolved first because it becomes the completion's owner; if it is gone, the
// completion already attached is left alone.
TweenRef& TweenRef::OnComplete(std::function<void()> fn) {
  if (TweenManager* m = Manager())
    if (TweenManager::Tween* t = m->Find(id_))
      if (Object* target = Object::Resolve(t->target)) t->onComplete = OwnedCall<>(target, std::move(fn));
  return *this;
}

TweenRef& TweenRef::OnComplete(const Object* owner, std::function<void()> fn) {
  return Attach(OwnedCall<>(owner, std::move(fn)));
}

TweenRef& TweenRef::Attach(OwnedCall<> completion) {
  if (TweenManager* m = Manager())
    if (TweenManager::Tween* t = m->Find(id_)) t->onComplete = std::move(completion);
  return *this;
}

bool TweenRef::active() const {
  TweenManager* m = Manager();
  const TweenManager::Tween* t = m ? m->Find(id_) : nullptr;
  return t && Object::Resolve(t->target);
}

// Only marks the tween dead; its entry is not erased here.
void TweenRef::Kill() {
  if (TweenManager* m = Manager())
    if (TweenManager::Tween* t = m->Find(id_)) t->dead = true;
}

TweenManager* TweenRef::Manager() const {
  if (id_ == 0 || !World::exists()) return nullptr;
  return World::current().FindService<TweenManager>();
}

}  // namespace engine
