#pragma once
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorControllerLayer.h"
#include "Engine/Animation/AnimatorControllerParameter.h"
#include "Engine/Core/Asset.h"

namespace engine {

// An animator controller (content): parameters, the clips its states name, and layers of
// states and transitions. Names are resolved to indices once, when it is read; content that
// names something missing fails there with the controller's name and the place.
class AnimatorController : public Asset {
 public:
  std::vector<AnimatorControllerParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorControllerLayer> layers;

  // Index by name, or -1.
  int FindParameter(std::string_view name) const;
  int FindClip(std::string_view name) const;

  // Resolves and checks every name; throws ContentError on the first problem.
  void Resolve();

  static void Reflect(ClassBuilder<AnimatorController>& b);
};

}  // namespace engine
