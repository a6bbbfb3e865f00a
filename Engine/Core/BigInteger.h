#pragma once
#include <boost/multiprecision/cpp_int.hpp>
#include <string_view>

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
