#include "Runtime/Common/Utils.h"

#include <charconv>
#include <cstdint>

namespace Quilmar {

std::string Utils::_sb;
const std::string Utils::CAP_OF_BIG_INTERGER_STRING = "999Y";
const std::array<std::string, 8> Utils::BIG_INTEGER_UNITS = {"K", "M", "G", "T", "P", "E", "Z", "Y"};

namespace {

// 10^0, 10^3, ... 10^27.
const std::array<engine::BigInteger, 10>& Thousands() {
  static const std::array<engine::BigInteger, 10> powers = [] {
    std::array<engine::BigInteger, 10> p;
    p[0] = 1;
    for (size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 1000;
    return p;
  }();
  return powers;
}

}  // namespace

std::string Utils::GetStringWithUnit(const engine::BigInteger& bigInteger) {
  // Same result as writing all digits and dropping groups of three from the right, but it
  // works on the number, so a coin label redrawn every frame builds no long digit string.
  const auto& thousands = Thousands();
  const engine::BigInteger& cap = thousands.back();
  if (bigInteger >= cap || bigInteger <= -cap) return CAP_OF_BIG_INTERGER_STRING;

  const bool negative = bigInteger.sign() < 0;
  const engine::BigInteger magnitude = negative ? engine::BigInteger(-bigInteger) : bigInteger;
  size_t groups = 0;  // groups of three digits dropped
  while (magnitude >= thousands[groups + 1]) ++groups;
  const auto lead = static_cast<uint32_t>(magnitude / thousands[groups]);

  _sb.clear();
  if (negative) _sb.push_back('-');
  char digits[4];
  const auto written = std::to_chars(digits, digits + sizeof digits, lead);
  _sb.append(digits, written.ptr);
  if (groups > 0) _sb += BIG_INTEGER_UNITS[groups - 1];
  return _sb;
}

int Utils::ActiveChildCount(const engine::Transform* transform) {
  int count = 0;
  for (size_t i = 0; i < transform->childCount(); ++i)
    if (transform->GetChild(i)->gameObject()->activeSelf()) ++count;
  return count;
}

}  // namespace Quilmar
