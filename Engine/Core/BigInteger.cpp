/*
 * Parses strict decimal text into a BigInteger; refused text leaves the output untouched.
 */
#include "Engine/Core/BigInteger.h"

#include <string>

namespace engine {

bool ParseBigInteger(std::string_view text, BigInteger& out) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  const size_t nonZero = text.find_first_not_of('0');
  // Boost's string constructor reads a leading 0 as octal, so "-007" is passed on as "7" and
  // negated afterwards.
  text = nonZero == std::string_view::npos ? std::string_view("0") : text.substr(nonZero);
  BigInteger n{std::string(text)};
  out = negative ? BigInteger(-n) : n;
  return true;
}

}  // namespace engine
