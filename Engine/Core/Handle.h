#pragma once
#include <functional>
#include <type_traits>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Object.h"

namespace engine {

// A reference to a scene object or component that tests empty once its target is destroyed.
// Keep handles, never raw pointers, across frames. Dereferencing an empty handle throws
// MissingReferenceError, which the engine logs like any failure inside a call.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) {
    if (target) id_ = static_cast<const Object*>(target)->id();
  }
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}

  // The target, or nullptr when there is none or it was destroyed.
  T* get() const { return static_cast<T*>(Object::Resolve(id_)); }
  explicit operator bool() const { return get() != nullptr; }
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }

  ObjectId id() const { return id_; }
  // Same target id (a destroyed target still compares equal to handles made from it).
  bool operator==(const Handle& other) const { return id_ == other.id_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* Checked() const {
    T* target = get();
    if (!target) throw MissingReferenceError("the referenced object has been destroyed or was never set");
    return target;
  }
  ObjectId id_;
};

}  // namespace engine
