#pragma once

namespace engine {

// Linear RGBA, each channel 0..1. In content: [r, g, b, a] or "#RRGGBBAA".
struct Color {
  float r = 0, g = 0, b = 0, a = 0;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

}  // namespace engine
