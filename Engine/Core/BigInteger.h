#pragma once
#include <boost/multiprecision/cpp_int.hpp>

namespace engine {
// Catcoins, prices and counts: arbitrary precision, never overflowing.
using BigInteger = boost::multiprecision::cpp_int;
}  // namespace engine
