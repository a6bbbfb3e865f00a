#include "Engine/Core/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
  Object* object = nullptr;
  uint32_t generation = 1;
};
struct Registry {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero id is always empty
  std::vector<uint32_t> freeSlots;
};
Registry& Reg() {
  static Registry reg;
  return reg;
}
}  // namespace

Object::Object() {
  auto& reg = Reg();
  uint32_t index;
  if (!reg.freeSlots.empty()) {
    index = reg.freeSlots.back();
    reg.freeSlots.pop_back();
  } else {
    index = static_cast<uint32_t>(reg.slots.size());
    reg.slots.push_back(Slot{});
  }
  reg.slots[index].object = this;
  id_ = {index, reg.slots[index].generation};
}

Object::~Object() {
  MarkDestroyed();
}

void Object::MarkDestroyed() {
  if (!alive_) return;
  alive_ = false;
  auto& reg = Reg();
  auto& slot = reg.slots[id_.index];
  if (slot.object == this) {
    slot.object = nullptr;
    ++slot.generation;
    reg.freeSlots.push_back(id_.index);
  }
}

Object* Object::Resolve(ObjectId id) {
  if (id.generation == 0) return nullptr;
  auto& reg = Reg();
  if (id.index >= reg.slots.size()) return nullptr;
  const auto& slot = reg.slots[id.index];
  return slot.generation == id.generation ? slot.object : nullptr;
}

}  // namespace engine
