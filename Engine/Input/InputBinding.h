#pragma once
#include <string>
#include <string_view>

#include "Engine/Input/InputControl.h"

namespace engine {
template <class T>
class ClassBuilder;

// One binding of an action: a control path such as "<Keyboard>/escape", "<Keyboard>/a",
// "<Mouse>/leftButton" or "<Android>/back".
struct InputBinding {
  std::string path;

  // The control a path names; an invalid control for a path we do not know.
  static InputControl ParsePath(std::string_view path);
  // The path as a player reads it, without the device part: "Escape", "A", "Left Button".
  static std::string ToDisplayString(std::string_view path);

  static void Reflect(ClassBuilder<InputBinding>& b);
};

}  // namespace engine
