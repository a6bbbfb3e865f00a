#pragma once
#include <cmath>
#include <glm/vec2.hpp>

namespace engine {

// A 2D affine transform, local space → screen pixels (y down):
//   x' = a·x + c·y + tx,  y' = b·x + d·y + ty.
// Angles are radians; a positive angle turns clockwise on screen because y points down.
struct Affine2D {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine2D Translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static Affine2D Scale(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine2D Rotation(float radians) {
    float cs = std::cos(radians), sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Scales and rotates around `pivot` (a local point), which then lands on `position`.
  static Affine2D TRS(glm::vec2 position, float radians, glm::vec2 scale, glm::vec2 pivot = {0, 0}) {
    float cs = std::cos(radians), sn = std::sin(radians);
    Affine2D m{cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, 0, 0};
    m.tx = position.x - (m.a * pivot.x + m.c * pivot.y);
    m.ty = position.y - (m.b * pivot.x + m.d * pivot.y);
    return m;
  }

  // (this * o)(p) == this(o(p)): `o` is applied first.
  Affine2D operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  glm::vec2 Apply(glm::vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // How much a local unit grows along each local axis.
  glm::vec2 AxisScale() const { return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d)}; }
  // No rotation or shear (scaling allowed).
  bool IsUpright() const { return b == 0 && c == 0; }
};

}  // namespace engine
