#pragma once
#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace Quilmar {

template <class T>
class ObjectPool;

// Base of pooled components; T is the derived class itself. An item hands itself back with
// Release and is handed out again (oldest released first) by its pool's GetItem.
template <class T>
class PoolItem : public engine::Component {
 public:
  ObjectPool<T>* pool = nullptr;  // set once by the pool that made the item

  void Init(ObjectPool<T>* owner) { pool = owner; }
  // Runs on every fetch, for new and reused items alike.
  virtual void SetUp() {}
  // Back to the pool's free queue; nothing else (no deactivation).
  virtual void Release() { pool->OnItemRelease(this); }

  static void Reflect(engine::ClassBuilder<PoolItem<T>>& b) { b.template Base<engine::Component>(); }
};

}  // namespace Quilmar

#include "Runtime/Common/ObjectPool.h"
