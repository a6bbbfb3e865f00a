#pragma once
#include <array>
#include <string>

#include "Engine/Core/BigInteger.h"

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

  // Rows of a list under a parent (AddOrReplace<T>, ActiveChildCount) belong here too; they come
  // with the scene-side helpers.
};

}  // namespace Quilmar
