#pragma once
#include <cstdint>

#include "Engine/Input/Key.h"

namespace engine {

enum class MouseButton { Left = 0, Right = 1, Middle = 2, Count };

// One button-like control: a keyboard key or a mouse button (touch is the left button).
struct InputControl {
  enum class Device : uint8_t { None, Keyboard, Mouse };
  Device device = Device::None;
  int code = 0;  // a Key or a MouseButton

  static InputControl Of(Key key) { return {Device::Keyboard, static_cast<int>(key)}; }
  static InputControl Of(MouseButton button) { return {Device::Mouse, static_cast<int>(button)}; }
  bool valid() const { return device != Device::None; }
  bool operator==(const InputControl&) const = default;
};

}  // namespace engine
