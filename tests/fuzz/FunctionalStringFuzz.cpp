// The configuration-string readers on any text. A key given twice is the one failure they report.
#include <stdexcept>
#include <string>

#include "Script/FunctionalString.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The input has no terminating zero and may contain zero bytes, so the length is passed
  // explicitly.
  const std::string text(reinterpret_cast<const char*>(data), size);
  ArrayString array;
  array.Parse(text);
  array.GetString(0);
  array.ToString();
  array.HasDuplicata(array.array);
  DoubleArrayString doubleArray;
  doubleArray.Parse(text);
  ParametricString parametric;
  try {
    parametric.Parse(text);
  } catch (const std::invalid_argument&) {
  }
  // This runs even after Parse has thrown, so a partly filled dictionary must stay readable. Each
  // value is read as all three types, whatever its text looks like.
  for (const auto& [key, value] : parametric.dicValues) {
    parametric.GetAsInt(key, 0);
    parametric.GetAsfloat(key, 0);
    parametric.GetAsBool(key, false);
  }
  parametric.HasDuplicate(array);
  FunctionalString functional;
  try {
    functional.Parse(text);
  } catch (const std::invalid_argument&) {
  }
  return 0;
}
