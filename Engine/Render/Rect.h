#pragma once

namespace engine {

// An axis-aligned rectangle: top-left corner and size, in pixels with y going down (or in
// texture coordinates 0..1 when used for uv).
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;

  float right() const { return x + w; }
  float bottom() const { return y + h; }
  bool empty() const { return w <= 0 || h <= 0; }
  bool Contains(float px, float py) const { return px >= x && py >= y && px < x + w && py < y + h; }
  // Empty (w or h zero) when they do not overlap.
  Rect Intersect(const Rect& o) const {
    float l = x > o.x ? x : o.x, t = y > o.y ? y : o.y;
    float r = right() < o.right() ? right() : o.right();
    float b = bottom() < o.bottom() ? bottom() : o.bottom();
    return {l, t, r > l ? r - l : 0, b > t ? b - t : 0};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
