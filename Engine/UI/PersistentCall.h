#pragma once
#include <string>

#include "Engine/Core/Handle.h"

namespace engine {

class Component;
template <class T>
class ClassBuilder;

// A listener bound in a template: a parameterless reflected method (ClassBuilder::Method) of a
// component, by name. In content: {"target": "Panel#UI_Mainmenu", "method": "OnBtn_StartGame"};
// a target without "#Class" names its object, whose components are searched for the method.
struct PersistentCall {
  Handle<Component> target;
  std::string method;

  // Empty when the call can run, else what is wrong with it.
  std::string Problem() const;
  // Runs it; false (nothing run) when Problem() is not empty.
  bool Invoke() const;

  static void Reflect(ClassBuilder<PersistentCall>& b);
};

}  // namespace engine
