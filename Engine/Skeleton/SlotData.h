#pragma once
#include <string>

#include "Engine/Core/Color.h"

namespace engine {

// A slot as authored: where an attachment hangs (a bone), its setup colour and the name of its
// setup attachment (empty: nothing shown). Slots are listed back to front.
struct SlotData {
  std::string name;
  int bone = 0;
  Color color = Color::White();
  std::string attachment;
};

}  // namespace engine
