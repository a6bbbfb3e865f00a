#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

// The one component of type T, created on first access on an object of its own, named after T,
// that survives scene changes. A T placed in a scene by hand does not become the instance.
template <class T>
class MonoGlobalSingleton : public engine::Component {
 public:
  // Always a live instance: created here when there is none (or it was destroyed).
  static T* instance() {
    if (T* live = _instance.get()) return live;
    Touch();
    return _instance.get();
  }

  static void Touch() {
    if (_instance) return;
    engine::GameObject* object = engine::GameObject::Create(engine::ClassOf<T>().name);
    engine::GameObject::DontDestroyOnLoad(object);
    // Whatever wakes inside AddComponent must not ask for the instance: it is stored only after.
    T* created = object->AddComponent<T>();
    _instance = created;
  }

  static void Reflect(engine::ClassBuilder<MonoGlobalSingleton<T>>& b) { b.template Base<engine::Component>(); }

 protected:
  static inline engine::Handle<T> _instance;
};

}  // namespace Quilmar
