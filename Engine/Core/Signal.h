#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "Engine/Core/OwnedCall.h"

namespace engine {

// An ordered list of owned callbacks, raised together. The one rule when a callback changes
// the list it is being called from:
//   - an emit calls the entries that were in the list when it began, in list order: an entry
//     added during the emit waits for the next one, and an entry taken out by value (Remove...)
//     during the emit is still called in it;
//   - an entry whose connection has been cut (its token dropped or reset) or whose owner has
//     been destroyed is skipped whenever its turn comes, also in the middle of an emit, so a
//     callback never reaches an owner that has gone. Entries with a destroyed owner are taken
//     out after the emit that met them.
// A callback that throws ends the emit; the throw reaches the caller.
template <class... Args>
class Signal {
 public:
  using Call = OwnedCall<Args...>;

 private:
  struct Entry {
    explicit Entry(Call c) : call(std::move(c)) {}
    Call call;
    bool cut = false;
  };
  using List = std::vector<std::shared_ptr<Entry>>;
  struct Core;
  // One version of the list, never changed once made, so an emit holds just this; it names its
  // core for the sweep after the emit.
  struct Version {
    List entries;
    std::weak_ptr<Core> core;
  };
  // Shared with the tokens, so that a token outliving its signal does nothing.
  struct Core : std::enable_shared_from_this<Core> {
    std::shared_ptr<const Version> current;

    template <class Edit>
    void Change(Edit&& edit) {
      auto next = std::make_shared<Version>();
      if (current) next->entries = current->entries;
      edit(next->entries);
      next->core = this->weak_from_this();
      current = next->entries.empty() ? nullptr : std::shared_ptr<const Version>(std::move(next));
    }
    void Take(const Entry* entry) {
      if (!current) return;
      for (size_t i = 0; i < current->entries.size(); ++i)
        if (current->entries[i].get() == entry) {
          Change([i](List& list) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(i)); });
          return;
        }
    }
    void DropExpired() {
      Change(
          [](List& list) { std::erase_if(list, [](const std::shared_ptr<Entry>& e) { return e->call.expired(); }); });
    }
  };

 public:
  // A scoped connection: dropping or resetting it cuts the entry it was made for (see the rule
  // above). Movable, not copyable; a default-made token holds nothing.
  class Token {
   public:
    Token() = default;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    Token(Token&& o) noexcept : core_(std::move(o.core_)), entry_(std::move(o.entry_)) {}
    Token& operator=(Token&& o) noexcept {
      if (this != &o) {
        reset();
        core_ = std::move(o.core_);
        entry_ = std::move(o.entry_);
      }
      return *this;
    }
    ~Token() { reset(); }

    void reset() {
      if (auto entry = entry_.lock()) {
        entry->cut = true;
        if (auto core = core_.lock()) core->Take(entry.get());
      }
      core_.reset();
      entry_.reset();
    }
    // Holds an entry that has not been cut (it may have been taken out by value meanwhile).
    bool connected() const {
      auto entry = entry_.lock();
      return entry && !entry->cut && !core_.expired();
    }

   private:
    friend class Signal;
    Token(const std::shared_ptr<Core>& core, const std::shared_ptr<Entry>& entry) : core_(core), entry_(entry) {}
    std::weak_ptr<Core> core_;
    std::weak_ptr<Entry> entry_;
  };

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  size_t size() const { return core_->current ? core_->current->entries.size() : 0; }
  bool empty() const { return size() == 0; }

  // Adds at the end (or the front); also when an equal callback is already in the list.
  [[nodiscard]] Token Connect(Call call, bool toFront = false) {
    auto entry = std::make_shared<Entry>(std::move(call));
    Insert(entry, toFront);
    return Token(core_, entry);
  }
  // Adds without a token: the entry stays until it is taken out by value or its owner goes.
  void Add(Call call, bool toFront = false) { Insert(std::make_shared<Entry>(std::move(call)), toFront); }

  // Take out the first (or the last) entry equal to `call`; false when there is none.
  bool RemoveFirst(const Call& call) { return RemoveAt(Find(call, false)); }
  bool RemoveLast(const Call& call) { return RemoveAt(Find(call, true)); }

  // The list as it stands now, to emit later: a dispatch over several signals takes each as it
  // stood when the dispatch began. Emitting it follows the rule above.
  class Snapshot {
   public:
    Snapshot() = default;
    void Emit(Args... args) const {
      EmitUntil([] { return false; }, std::forward<Args>(args)...);
    }
    // Calls entries until `stop()` answers true after one; true when it did.
    template <class Stop>
    bool EmitUntil(Stop&& stop, Args... args) const {
      return Visit([&](const Call& call) {
        call(args...);
        return stop();
      });
    }
    // Hands every entry that is due by the rule above to `visit`, which makes the call as it
    // needs (guarded, say), until `visit` answers true; true when it did.
    template <class Visitor>
    bool Visit(Visitor&& visit) const {
      if (!version_) return false;
      struct Sweep {
        const Version& version;
        bool expired = false;
        ~Sweep() {
          // Not when a callback destroyed the signal meanwhile.
          if (expired)
            if (auto core = version.core.lock()) core->DropExpired();
        }
      } sweep{*version_};
      for (const auto& entry : version_->entries) {
        if (entry->cut) continue;
        if (entry->call.expired()) {
          sweep.expired = true;
          continue;
        }
        if (visit(entry->call)) return true;
      }
      return false;
    }

   private:
    friend class Signal;
    explicit Snapshot(std::shared_ptr<const Version> version) : version_(std::move(version)) {}
    std::shared_ptr<const Version> version_;
  };
  Snapshot snapshot() const { return Snapshot(core_->current); }

  // Calls every entry (see the rule above). An empty list takes no snapshot: hook chains are
  // raised per typed character, mostly empty.
  void Emit(Args... args) const {
    if (core_->current) snapshot().Emit(std::forward<Args>(args)...);
  }
  template <class Stop>
  bool EmitUntil(Stop&& stop, Args... args) const {
    return core_->current && snapshot().EmitUntil(std::forward<Stop>(stop), std::forward<Args>(args)...);
  }

 private:
  void Insert(const std::shared_ptr<Entry>& entry, bool toFront) {
    core_->Change([&](List& list) { list.insert(toFront ? list.begin() : list.end(), entry); });
  }
  // The entry's index, or SIZE_MAX.
  size_t Find(const Call& call, bool last) const {
    const auto& version = core_->current;
    if (!version) return SIZE_MAX;
    const size_t n = version->entries.size();
    for (size_t k = 0; k < n; ++k) {
      const size_t i = last ? n - 1 - k : k;
      if (version->entries[i]->call == call) return i;
    }
    return SIZE_MAX;
  }
  bool RemoveAt(size_t i) {
    if (i == SIZE_MAX) return false;
    core_->Change([i](List& list) { list.erase(list.begin() + static_cast<std::ptrdiff_t>(i)); });
    return true;
  }

  std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

}  // namespace engine
