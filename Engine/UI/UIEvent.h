#pragma once
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback of the widgets (onClick, onValueChanged) with listeners added in code.
//   int id = toggle->onValueChanged.AddListener([](bool on) { ... });
// Invoke calls the listeners that were there when it began, in the order they were added: one
// added or removed by a listener takes effect from the next Invoke. A throw leaves the rest of
// that Invoke undone and reaches the caller (the event system logs it).
template <class... Args>
class UIEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for RemoveListener.
  int AddListener(Listener listener) {
    entries_.push_back({nextId_, std::make_shared<const Listener>(std::move(listener))});
    return nextId_++;
  }
  void RemoveListener(int id) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it)
      if (it->id == id) {
        entries_.erase(it);
        return;
      }
  }
  void RemoveAllListeners() { entries_.clear(); }
  size_t listenerCount() const { return entries_.size(); }

  void Invoke(Args... args) {
    // The snapshot keeps each listener alive through its own call even if it is removed.
    std::vector<Entry> local;
    std::vector<Entry>& snapshot = invoking_ ? local : scratch_;
    snapshot.assign(entries_.begin(), entries_.end());
    const bool outer = !invoking_;
    invoking_ = true;
    struct Reset {
      bool& flag;
      bool outer;
      std::vector<Entry>& used;
      ~Reset() {
        used.clear();
        if (outer) flag = false;
      }
    } reset{invoking_, outer, snapshot};
    for (const Entry& e : snapshot)
      if (*e.fn) (*e.fn)(args...);
  }

 private:
  struct Entry {
    int id;
    std::shared_ptr<const Listener> fn;
  };
  std::vector<Entry> entries_;
  std::vector<Entry> scratch_;
  int nextId_ = 1;
  bool invoking_ = false;
};

}  // namespace engine
