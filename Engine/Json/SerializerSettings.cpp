/*
 * Keeps the classes that type tags may name, matching classes by address and tags by exact text.
 */
#include "Engine/Json/SerializerSettings.h"

#include <algorithm>

namespace engine {

// Registering a class twice keeps one entry. Only its address is stored, so cls must outlive the
// settings.
void SerializerSettings::RegisterTaggedClass(const ClassInfo& cls) {
  if (!IsTagged(cls)) tagged_.push_back(&cls);
}

const ClassInfo* SerializerSettings::FindTagged(std::string_view tag) const {
  // The length test comes first so that the substr calls stay within the tag. The pieces must
  // mirror TagOf: "Item, Mod" is 4 + 2 + 3 characters.
  for (const ClassInfo* c : tagged_)
    if (tag.size() == c->name.size() + 2 + moduleName.size() && tag.substr(0, c->name.size()) == c->name &&
        tag.substr(c->name.size(), 2) == ", " && tag.substr(c->name.size() + 2) == moduleName)
      return c;
  return nullptr;
}

bool SerializerSettings::IsTagged(const ClassInfo& cls) const {
  return std::find(tagged_.begin(), tagged_.end(), &cls) != tagged_.end();
}

}  // namespace engine
