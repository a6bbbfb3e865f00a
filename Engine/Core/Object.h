#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Identity of a scene object or component: a slot index and the generation the slot had when
// the object was registered. A destroyed object's slot moves on to a new generation, so every
// stale id stops resolving (see Handle).
struct ObjectId {
  uint32_t index = 0;
  uint32_t generation = 0;  // 0: no object
  bool operator==(const ObjectId&) const = default;
};

// Base of GameObject and Component: registered in a process-wide table for liveness tests.
class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  ObjectId id() const { return id_; }
  // False once Destroy has run on it, even while its memory is still held until the frame ends.
  bool alive() const { return alive_; }

  // The live object registered under `id`, or nullptr. Inline: every handle dereference comes
  // here, many times per typed character.
  static Object* Resolve(ObjectId id) {
    if (id.generation == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 protected:
  // Unregisters: every handle to this object tests empty from now on.
  void MarkDestroyed();

 private:
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };
  // Constant-initialised, so the table is there before any object and outlives all of them.
  // Slot 0 is never used, so a zero id is always empty.
  static inline std::vector<Slot> slots_;
  static inline std::vector<uint32_t> freeSlots_;

  ObjectId id_;
  bool alive_ = true;
};

}  // namespace engine
