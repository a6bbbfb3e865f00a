#pragma once
#include <cstdint>

#include "Engine/Reflection/ClassBuilder.h"

// What holds a cat back; both together are 3, which has no name of its own.
enum class CatState : int32_t {
  None = 0,
  Tired = 1,   // energy at most 0
  Hungry = 2,  // fullness at most 0
};

constexpr CatState operator|(CatState a, CatState b) {
  return static_cast<CatState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CatState operator&(CatState a, CatState b) {
  return static_cast<CatState>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasFlag(CatState state, CatState flag) {
  return (state & flag) == flag;
}

ENGINE_ENUM(CatState, true, {"None", 0}, {"Tired", 1}, {"Hungry", 2})
