#pragma once
#include <algorithm>
#include <cstdint>

namespace engine {

// A colour as four floats in [0, 1] (red, green, blue, alpha). A new colour is all zero.
// In content: [r, g, b, a] or "#RRGGBBAA".
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  // 0xRRGGBBAA.
  static constexpr Color FromRGBA8(uint32_t rgba) {
    return {((rgba >> 24) & 0xFF) / 255.0f, ((rgba >> 16) & 0xFF) / 255.0f, ((rgba >> 8) & 0xFF) / 255.0f,
            (rgba & 0xFF) / 255.0f};
  }
  static uint8_t ToByte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }
  uint32_t ToRGBA8() const {
    return (uint32_t(ToByte(r)) << 24) | (uint32_t(ToByte(g)) << 16) | (uint32_t(ToByte(b)) << 8) | uint32_t(ToByte(a));
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
