#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <typeindex>
#include <vector>

namespace Quilmar {

// A hook chain: handlers that take every argument by reference, so that each can change the
// caller's values in place for the ones after it. An empty chain counts as no chain: test it
// (`if (chain)`) before invoking.
template <class... Args>
class ActionRef {
 public:
  // One operation bound to one object; two handlers are the same when both match.
  class Handler {
   public:
    template <class T>
    Handler(T* target, void (T::*method)(Args&...))
        : target_(target), type_(typeid(T)), call_([target, method](Args&... a) { (target->*method)(a...); }) {
      static_assert(sizeof(method) <= sizeof(method_));
      std::memcpy(method_.data(), &method, sizeof(method));
    }
    Handler(void (*function)(Args&...)) : type_(typeid(void)), call_(function) {
      std::memcpy(method_.data(), &function, sizeof(function));
    }
    bool operator==(const Handler& o) const { return target_ == o.target_ && type_ == o.type_ && method_ == o.method_; }
    void operator()(Args&... args) const { call_(args...); }

   private:
    const void* target_ = nullptr;
    std::type_index type_;
    std::array<unsigned char, 2 * sizeof(void*)> method_{};
    std::function<void(Args&...)> call_;
  };

  explicit operator bool() const { return handlers_ && !handlers_->empty(); }
  size_t count() const { return handlers_ ? handlers_->size() : 0; }

  // Appends, also when the handler is already in the chain.
  void Add(const Handler& handler) {
    auto next = handlers_ ? std::make_shared<List>(*handlers_) : std::make_shared<List>();
    next->push_back(handler);
    handlers_ = std::move(next);
  }
  // Takes out the last occurrence; nothing when absent. Losing the last handler leaves no chain.
  void Remove(const Handler& handler) {
    if (!handlers_) return;
    for (size_t i = handlers_->size(); i-- > 0;) {
      if ((*handlers_)[i] == handler) {
        auto next = std::make_shared<List>(*handlers_);
        next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
        handlers_ = next->empty() ? nullptr : std::move(next);
        return;
      }
    }
  }
  ActionRef& operator+=(const Handler& h) { return Add(h), *this; }
  ActionRef& operator-=(const Handler& h) { return Remove(h), *this; }

  // Calls every handler once, in the order of adding, on the same variables. The handlers are
  // those present when the call began; a throw ends it and reaches the caller.
  void Invoke(Args&... args) const {
    std::shared_ptr<const List> snapshot = handlers_;
    if (!snapshot) return;
    for (const auto& h : *snapshot) h(args...);
  }

 private:
  using List = std::vector<Handler>;
  std::shared_ptr<const List> handlers_;
};

}  // namespace Quilmar
