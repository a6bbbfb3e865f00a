#pragma once
#include <deque>
#include <stdexcept>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"

namespace Quilmar {

template <class T>
class PoolItem;

// Recycles components built from one template object. No upper bound, nothing destroyed, and
// the pool never changes an item's active state: that is the item type's business.
template <class T>
class ObjectPool {
 public:
  engine::Handle<engine::GameObject> template_;  // "template" in the data: copied when no item waits
  engine::Handle<engine::Transform> root;        // parent of new copies; none: scene root

  void SetUp(engine::GameObject* templ, engine::Transform* parent) {
    template_ = templ;
    root = parent;
  }

  // The item released longest ago, else a new copy of the template; its SetUp runs either way.
  T* GetItem() {
    T* item = nullptr;
    while (!item && !deactiveItems.empty()) {
      item = deactiveItems.front().get();  // a destroyed item is skipped rather than handed out
      deactiveItems.pop_front();
    }
    if (!item) {
      engine::GameObject* copy = engine::GameObject::Instantiate(template_.operator->());
      item = copy->GetComponent<T>();
      if (!item) throw std::logic_error("the pool's template has no component of the pooled type");
      if (root) copy->transform()->SetParent(root.get(), true);
      static_cast<PoolItem<T>*>(item)->pool = this;
    }
    static_cast<PoolItem<T>*>(item)->SetUp();
    return item;
  }

  void OnItemRelease(PoolItem<T>* item) { deactiveItems.push_back(engine::Handle<T>(static_cast<T*>(item))); }

 private:
  std::vector<engine::Handle<T>> activeItems;  // kept from the pool's first design; never filled
  std::deque<engine::Handle<T>> deactiveItems;
};

}  // namespace Quilmar
