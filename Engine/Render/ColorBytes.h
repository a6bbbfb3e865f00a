#pragma once
#include <algorithm>
#include <cstdint>

#include "Engine/Core/Color.h"

namespace engine {

// Colours as the renderer and the markup meet them: bytes per channel.

inline uint8_t ColorByte(float channel) {
  return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// From 0xRRGGBBAA.
constexpr Color ColorFromRGBA8(uint32_t rgba) {
  return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
          (rgba & 0xFF) / 255.0f};
}

inline uint32_t ColorToRGBA8(const Color& c) {
  return (uint32_t(ColorByte(c.r)) << 24) | (uint32_t(ColorByte(c.g)) << 16) | (uint32_t(ColorByte(c.b)) << 8) |
         uint32_t(ColorByte(c.a));
}

}  // namespace engine
