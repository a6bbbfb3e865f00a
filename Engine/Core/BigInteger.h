#pragma once
#include <string_view>

// At -O3 GCC 12 reports an overlap (-Wrestrict) inside std::string where the decimal conversion
// of a big integer assigns a one-character literal (result = "0"): a false report of that
// compiler's string (GCC bug 105329). Only that warning, only for this header, only on GCC 12.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
#include <boost/multiprecision/cpp_int.hpp>
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic pop
#endif

#include "Engine/Core/TypeDesc.h"

namespace engine {
// Catcoins, prices and counts: arbitrary precision, never overflowing.
using BigInteger = boost::multiprecision::cpp_int;

// Reflected fields of this type read and write as whole numbers. Declared here, beside the
// type, so that every file that can name the type also knows its kind.
template <>
struct ValueKindOf<BigInteger> {
  static constexpr TypeKind kind = TypeKind::BigInt;
};

// Reads a decimal integer (an optional minus sign, then digits only); false when the text is
// anything else. Leading zeros are plain decimal, not an octal prefix.
bool ParseBigInteger(std::string_view text, BigInteger& out);
}  // namespace engine
