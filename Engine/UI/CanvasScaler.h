#pragma once
#include <glm/vec2.hpp>

#include "Engine/Core/Component.h"

namespace engine {

// Scales the root canvas on its object to the screen. With ScaleWithScreenSize the canvas is
// laid out at referenceResolution and scaled by
//   MatchWidthOrHeight: 2^lerp(log2(screen.w / ref.w), log2(screen.h / ref.h), matchWidthOrHeight)
//                       (0 matches the width, 1 the height, blended in log space)
//   Expand: the smaller of the two ratios; Shrink: the larger.
// The root canvas rect is then screen / scaleFactor.
class CanvasScaler : public Component {
 public:
  enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
  enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

  ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
  float scaleFactor = 1.0f;  // ConstantPixelSize only
  glm::vec2 referenceResolution{800.0f, 600.0f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.0f;

  // The canvas scale for a screen of `screen` pixels.
  float ComputeScaleFactor(glm::vec2 screen) const;

  static void Reflect(ClassBuilder<CanvasScaler>& b);
};

}  // namespace engine
