#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

// The component of type T that woke last. Nothing clears it: once that component is destroyed
// the handle tests empty, and using it anyway throws.
template <class T>
class MonoSingleton : public engine::Component {
 public:
  static engine::Handle<T> instance() { return _instance; }

  static void Reflect(engine::ClassBuilder<MonoSingleton<T>>& b) { b.template Base<engine::Component>(); }

 protected:
  // A subclass that wakes too calls this first.
  void Awake() override { _instance = static_cast<T*>(this); }

  static inline engine::Handle<T> _instance;
};

}  // namespace Quilmar
