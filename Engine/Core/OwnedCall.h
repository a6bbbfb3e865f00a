#pragma once
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "Engine/Core/Object.h"

namespace engine {

// Room for any pointer to a member function on the compilers we build with (two words for
// the Itanium ABI, which GCC and clang use). Checked per method where one is stored.
inline constexpr size_t kMemberPointerStorage = 2 * sizeof(void*);

// A callback that belongs to an owner. A scene object or component as owner is held by its id
// rather than a raw pointer: once it is destroyed the call is skipped (operator() says so) and
// the holder drops it, so it can never reach a dead object. Any other owner (a plain object such
// as a service) is held by address: such a call must live in a Signal behind a token that the
// owner keeps, so that it goes when its owner does.
//   OwnedCall<int>(this, &Counter::Add)              a method of the owner
//   OwnedCall<int>(this, [this](int n) { ... })      any callable that must not outlive `this`
//   OwnedCall<int>(&FreeFunction)                    no owner: always callable
// A null owner throws std::invalid_argument. Two calls are equal when they are the same
// method of the same owner, the same free function, or copies of one callable.
template <class... Args>
class OwnedCall {
 public:
  OwnedCall() = default;

  template <class T>
  OwnedCall(T* owner, void (T::*method)(Args...)) : type_(typeid(T)) {
    Own(owner);
    static_assert(sizeof(method) <= kMemberPointerStorage, "a member pointer does not fit the callback's storage");
    static_assert(std::is_trivially_copyable_v<decltype(method)>);
    std::memcpy(method_.data(), &method, sizeof(method));
    thunk_ = [](void* self, const unsigned char* bytes, Args... args) {
      void (T::*m)(Args...);
      std::memcpy(&m, bytes, sizeof(m));
      (Cast<T>(self)->*m)(std::forward<Args>(args)...);
    };
  }

  template <class T, class F,
            class = std::enable_if_t<std::is_invocable_r_v<void, F&, Args...> &&
                                     !std::is_member_function_pointer_v<std::decay_t<F>>>>
  OwnedCall(const T* owner, F&& fn) : serial_(NextSerial()), fn_(std::forward<F>(fn)) {
    Own(owner);
  }

  OwnedCall(void (*function)(Args...)) : type_(typeid(void)) {
    if (!function) return;
    std::memcpy(method_.data(), &function, sizeof(function));
    fn_ = function;
  }

  // Has a scene object or component as owner, and that owner has been destroyed.
  bool expired() const { return owned_ && !Object::Resolve(owner_); }
  // Set, and its owner (if it has one) is alive.
  explicit operator bool() const { return (thunk_ || fn_) && !expired(); }

  // Calls it; false, calling nothing, when it is empty or its owner is gone.
  bool operator()(Args... args) const {
    void* self = holder_;
    if (owned_) {
      Object* object = Object::Resolve(owner_);
      if (!object) return false;
      self = object;
    }
    if (thunk_) {
      thunk_(self, method_.data(), std::forward<Args>(args)...);
      return true;
    }
    if (!fn_) return false;
    fn_(std::forward<Args>(args)...);
    return true;
  }

  bool operator==(const OwnedCall& o) const {
    return owned_ == o.owned_ && owner_ == o.owner_ && holder_ == o.holder_ && type_ == o.type_ &&
           serial_ == o.serial_ && method_ == o.method_ && static_cast<bool>(thunk_) == static_cast<bool>(o.thunk_) &&
           static_cast<bool>(fn_) == static_cast<bool>(o.fn_);
  }

  ObjectId owner() const { return owner_; }

 private:
  template <class T>
  void Own(const T* owner) {
    if (!owner) throw std::invalid_argument("a callback was given no owner");
    if constexpr (std::is_base_of_v<Object, T>) {
      owner_ = owner->id();
      owned_ = true;
    } else {
      // The call may run on the owner; the owner is handed back as it was handed in.
      holder_ = const_cast<T*>(owner);  // NOLINT(cppcoreguidelines-pro-type-const-cast)
    }
  }
  // The owner as stored: scene objects and components by their Object base, others by address.
  template <class T>
  static T* Cast(void* self) {
    if constexpr (std::is_base_of_v<Object, T>)
      return static_cast<T*>(static_cast<Object*>(self));
    else
      return static_cast<T*>(self);
  }
  static uint64_t NextSerial() {
    static std::atomic<uint64_t> next{1};
    return next++;
  }

  ObjectId owner_;
  bool owned_ = false;
  void* holder_ = nullptr;  // a plain owner; its token keeps the call from outliving it
  std::type_index type_ = typeid(void);
  uint64_t serial_ = 0;  // tells copies of one callable from another callable
  std::array<unsigned char, kMemberPointerStorage> method_{};
  void (*thunk_)(void*, const unsigned char*, Args...) = nullptr;
  std::function<void(Args...)> fn_;
};

}  // namespace engine
