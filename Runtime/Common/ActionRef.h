#pragma once
#include <cstddef>

#include "Engine/Core/Signal.h"

namespace Quilmar {

// A hook chain: handlers that take every argument by reference, so that each can change the
// caller's values in place for the ones after it. An empty chain counts as no chain: test it
// (`if (chain)`) before invoking. Changes made while the chain runs follow the engine's signal
// rule: a handler added or removed meanwhile counts from the next invocation; one whose token
// is dropped, or whose object is destroyed, is skipped at once.
template <class... Args>
class ActionRef {
 public:
  // One operation bound to one object ({this, &T::Method}) or a free function; two handlers are
  // the same when both match. A scene object or component as target is skipped once destroyed;
  // any other target must outlive its place in the chain, or join through Connect.
  using Handler = engine::OwnedCall<Args&...>;
  // Keeps a handler in the chain for as long as it is held.
  using Token = typename engine::Signal<Args&...>::Token;

  explicit operator bool() const { return !handlers_.empty(); }
  size_t count() const { return handlers_.size(); }

  // Appends, also when the handler is already in the chain.
  void Add(const Handler& handler) { handlers_.Add(handler); }
  // Appends and hands back the token that takes it out again when dropped: for holders that
  // are plain objects, whose `this` must not stay in the chain after them.
  [[nodiscard]] Token Connect(const Handler& handler) { return handlers_.Connect(handler); }
  template <class T>
  [[nodiscard]] Token Connect(T* holder, void (T::*method)(Args&...)) {
    return handlers_.Connect(Handler(holder, method));
  }
  // Takes out the last occurrence; nothing when absent. Losing the last handler leaves no chain.
  void Remove(const Handler& handler) { handlers_.RemoveLast(handler); }
  ActionRef& operator+=(const Handler& h) { return Add(h), *this; }
  ActionRef& operator-=(const Handler& h) { return Remove(h), *this; }

  // Calls every handler once, in the order of adding, on the same variables. A throw ends it and
  // reaches the caller.
  void Invoke(Args&... args) const { handlers_.Emit(args...); }

 private:
  engine::Signal<Args&...> handlers_;
};

}  // namespace Quilmar
