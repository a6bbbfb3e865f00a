/*
 * Gives each new object a table slot, and frees that slot under a new generation on destruction.
 */
#include "Engine/Core/Object.h"

namespace engine {

Object::Object() {
  if (slots_.empty()) slots_.push_back(Slot{});
  uint32_t index;
  if (!freeSlots_.empty()) {
    index = freeSlots_.back();
    freeSlots_.pop_back();
  } else {
    index = static_cast<uint32_t>(slots_.size());
    slots_.push_back(Slot{});
  }
  slots_[index].object = this;
  id_ = {index, slots_[index].generation};
}

Object::~Object() {
  MarkDestroyed();
}

void Object::MarkDestroyed() {
  if (!alive_) return;
  alive_ = false;
  auto& slot = slots_[id_.index];
  if (slot.object == this) {
    slot.object = nullptr;
    // If slot 5 was at generation 1, its next object gets {5, 2} and {5, 1} stops resolving.
    ++slot.generation;
    freeSlots_.push_back(id_.index);
  }
}

}  // namespace engine
