#pragma once
#include "Engine/Core/Component.h"

namespace engine {

// Where sounds are heard from: the object that carries it.
class AudioListener : public Component {
 public:
  static void Reflect(ClassBuilder<AudioListener>& b);
};

}  // namespace engine
