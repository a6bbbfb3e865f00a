#pragma once
#include <boost/multiprecision/cpp_int.hpp>
#include <string_view>

namespace engine {
// Catcoins, prices and counts: arbitrary precision, never overflowing.
using BigInteger = boost::multiprecision::cpp_int;

// Reads a decimal integer (an optional minus sign, then digits only); false when the text is
// anything else. Leading zeros are plain decimal, not an octal prefix.
bool ParseBigInteger(std::string_view text, BigInteger& out);
}  // namespace engine
