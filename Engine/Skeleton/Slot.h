#pragma once
#include "Engine/Core/Color.h"

namespace engine {

class Attachment;
struct SlotData;

// A slot of a live skeleton: its colour and the attachment it shows now (nullptr: none).
class Slot {
 public:
  Slot(const SlotData& data, int bone) : data_(&data), bone_(bone) {}

  Color color = Color::White();
  const Attachment* attachment = nullptr;

  const SlotData& data() const { return *data_; }
  int bone() const { return bone_; }

 private:
  const SlotData* data_;
  int bone_;
};

}  // namespace engine
