/*
 * Computes a canvas's scale from the screen size, and gives reflection the settings and the names
 * of the enum values.
 */
#include "Engine/UI/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "Engine/Reflection/ClassBuilder.h"

ENGINE_ENUM(engine::CanvasScaler::ScaleMode, false, {"ConstantPixelSize", 0}, {"ScaleWithScreenSize", 1})
ENGINE_ENUM(engine::CanvasScaler::ScreenMatchMode, false, {"MatchWidthOrHeight", 0}, {"Expand", 1}, {"Shrink", 2})

namespace engine {

float CanvasScaler::ComputeScaleFactor(glm::vec2 screen) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
  // Keeps the divisions and logarithms below to positive sizes; a screen with a zero side gets a
  // scale of 1.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
    return 1.0f;
  const float rw = screen.x / referenceResolution.x;
  const float rh = screen.y / referenceResolution.y;
  switch (screenMatchMode) {
    case ScreenMatchMode::Expand:
      return std::min(rw, rh);
    case ScreenMatchMode::Shrink:
      return std::max(rw, rh);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
  // Blending logarithms makes opposite ratios cancel out. With an 800x600 reference and a 1600x300
  // screen, rw is 2 and rh is 0.5; at m = 0.5 the logs 1 and -1 average to 0 and the scale is 1,
  // where averaging the ratios would give 1.25.
  const float logScale = std::log2(rw) * (1.0f - m) + std::log2(rh) * m;
  return std::exp2(logScale);
}

void CanvasScaler::Reflect(ClassBuilder<CanvasScaler>& b) {
  b.Base<Component>()
      .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
      .Field("scaleFactor", &CanvasScaler::scaleFactor)
      .Field("referenceResolution", &CanvasScaler::referenceResolution)
      .Field("screenMatchMode", &CanvasScaler::screenMatchMode)
      .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

}  // namespace engine

ENGINE_REGISTER(engine::CanvasScaler)
