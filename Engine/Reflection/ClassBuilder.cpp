/*
 * Makes the short type names used by reflection and its error messages.
 */
#include "Engine/Reflection/ClassBuilder.h"

#include <cstdlib>

namespace engine::detail {

std::string ShortTypeName(const std::type_info& info) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
  // A name that cannot be demangled is used in its raw form.
  std::string name = status == 0 && demangled ? demangled : info.name();
  std::free(demangled);
  // Drop namespaces and enclosing classes, but not inside template arguments.
  int depth = 0;
  // Start of the last unqualified part: "engine::Handle<engine::Cat>" becomes
  // "Handle<engine::Cat>", since the inner "::" sits at depth 1.
  size_t cut = 0;
  for (size_t i = 0; i + 1 < name.size(); ++i) {
    if (name[i] == '<')
      ++depth;
    else if (name[i] == '>')
      --depth;
    else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
      cut = i + 2;
  }
  return name.substr(cut);
}

}  // namespace engine::detail
