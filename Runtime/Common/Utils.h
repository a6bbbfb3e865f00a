#pragma once
#include <array>
#include <stdexcept>
#include <string>

#include "Engine/Core/BigInteger.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Transform.h"

namespace Quilmar {

// Static helpers of the framework, applied to their first argument.
class Utils {
 public:
  // Working buffer of GetStringWithUnit, shared by every call (main thread only).
  static std::string _sb;
  // Shown for every magnitude of 10^27 and more, whatever the sign.
  static const std::string CAP_OF_BIG_INTERGER_STRING;
  // Letters for 10^3, 10^6, ... 10^24; "G" is giga.
  static const std::array<std::string, 8> BIG_INTEGER_UNITS;

  // At most three leading digits and a unit letter, truncated, never rounded:
  // 1999 -> "1K", 123456789 -> "123M", -1000 -> "-1K", 10^27 -> "999Y".
  // The result is a copy; later calls do not change it.
  static std::string GetStringWithUnit(const engine::BigInteger& bigInteger);

  // Row `index` of a list under `parent`: the child already there, else a new copy of `templ`
  // as the last child (with its local placement); activated either way. Its T component, or
  // nullptr when it has none. Callers ask for 0, 1, 2, ... in order and deactivate the rest.
  template <class T>
  static T* AddOrReplace(engine::Transform* parent, int index, const engine::GameObject* templ);

  // Direct children whose own active flag is set (whatever their parents' flags).
  static int ActiveChildCount(const engine::Transform* transform);
};

template <class T>
T* Utils::AddOrReplace(engine::Transform* parent, int index, const engine::GameObject* templ) {
  if (index < 0) throw std::out_of_range("a row index cannot be negative");
  engine::GameObject* row = static_cast<size_t>(index) < parent->childCount()
                                ? parent->GetChild(static_cast<size_t>(index))->gameObject()
                                : engine::GameObject::Instantiate(templ, parent, false);
  row->SetActive(true);
  return row->GetComponent<T>();
}

}  // namespace Quilmar
