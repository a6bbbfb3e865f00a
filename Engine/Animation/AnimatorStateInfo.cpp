/*
 * Tests a state's name by its hash, as the info holds no string.
 */
#include "Engine/Animation/AnimatorStateInfo.h"

#include "Engine/Animation/Animator.h"

namespace engine {

bool AnimatorStateInfo::IsName(std::string_view name) const {
  return Animator::StringToHash(name) == shortNameHash;
}

}  // namespace engine
