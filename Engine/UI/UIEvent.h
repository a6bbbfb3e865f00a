#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/OwnedCall.h"

namespace engine {

// A multicast callback of the widgets (onClick, onValueChanged) with listeners added in code.
// Every listener has an owner, a scene object or component, and lasts as long as it does:
//   int id = toggle->onValueChanged.AddListener(this, &UI_Setting::OnVibrationToggled);
//   button->onClick.AddListener(this, [this, index] { Buy(index); });
// A listener whose owner has been destroyed is never called; Invoke drops it. Invoke calls the
// listeners that were there when it began, in the order they were added: one added or removed
// by a listener takes effect from the next Invoke. A throw leaves the rest of that Invoke
// undone and reaches the caller (the event system logs it).
template <class... Args>
class UIEvent {
 public:
  using Listener = OwnedCall<Args...>;

  // Each returns an id for RemoveListener; the listener lasts until it is removed or its owner
  // is destroyed, and the id never names another listener of this event.
  template <class T>
  int AddListener(T* owner, void (T::*method)(Args...)) {
    return Add(Listener(owner, method));
  }
  template <class F>
  int AddListener(const Object* owner, F&& fn) {
    return Add(Listener(owner, std::forward<F>(fn)));
  }
  void RemoveListener(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->id == id) {
        entries_.erase(it);
        return;
      }
  }
  void RemoveAllListeners() { entries_.clear(); }
  // Listeners whose owners are alive.
  size_t listenerCount() const {
    return std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.fn->expired(); });
  }

  void Invoke(Args... args) {
    // The snapshot keeps each listener alive through its own call even if it is removed.
    std::vector<Entry> local;
    std::vector<Entry>& snapshot = invoking_ ? local : scratch_;
    snapshot.assign(entries_.begin(), entries_.end());
    const bool outer = !invoking_;
    invoking_ = true;
    struct Reset {
      UIEvent& event;
      bool outer;
      std::vector<Entry>& used;
      ~Reset() {
        used.clear();
        if (outer) event.invoking_ = false;
        if (event.expiredSeen_) event.DropExpired();
      }
    } reset{*this, outer, snapshot};
    for (const Entry& e : snapshot)
      if (!(*e.fn)(args...)) expiredSeen_ |= e.fn->expired();
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<const Listener> fn;
  };
  int Add(Listener listener) {
    entries_.push_back({nextId_, std::make_shared<const Listener>(std::move(listener))});
    return nextId_++;
  }
  void DropExpired() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.fn->expired(); }),
                   entries_.end());
    expiredSeen_ = false;
  }
  std::vector<Entry> entries_;
  std::vector<Entry> scratch_;
  int nextId_ = 1;
  bool invoking_ = false;
  bool expiredSeen_ = false;
};

}  // namespace engine
