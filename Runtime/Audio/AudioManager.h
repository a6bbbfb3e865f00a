#pragma once
#include "Engine/Core/GameObject.h"

namespace Quilmar {

// The core object's audio manager: pooled sound players routed to the framework mixer.
class AudioManager : public engine::Component {
 public:
  static void Reflect(engine::ClassBuilder<AudioManager>& b);
};

}  // namespace Quilmar
