#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Render/Rect.h"

namespace engine {

// Sizes its rect to what its content asks for, per axis: a layout group on the same object (the
// scroll content holding the rows), else a graphic (a label's text). Applied by the UI layout
// pass before the object's children are placed.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // Sets the object's sizeDelta inside `parentRect`.
  void Fit(const Rect& parentRect);

  static void Reflect(ClassBuilder<ContentSizeFitter>& b);
};

}  // namespace engine
