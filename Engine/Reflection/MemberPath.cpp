/*
 * Joins path pieces into message text: names take a dot unless the text is still empty, indexes
 * take brackets.
 */
#include "Engine/Reflection/MemberPath.h"

namespace engine {

std::string MemberPath::Text(const std::string& prefix) const {
  std::string out = prefix;
  for (const auto& p : parts_) {
    if (p.name) {
      if (!out.empty()) out += '.';
      out += *p.name;
    } else {
      out += '[' + std::to_string(p.index) + ']';
    }
  }
  return out.empty() ? "the root object" : out;
}

}  // namespace engine
