/*
 * Reads a save's JSON into a reflected object by adding type tags and save-only errors to
 * ValueReader. Root checks and fills the outermost object, while ClassOf settles which class an
 * object in the text has, asking Tag for a leading tag. The object is filled in place, so a
 * failure can leave it partly read.
 */
#include "Engine/Json/JsonReader.h"

#include "Engine/Json/JsonSerializer.h"

namespace engine {
namespace {

const std::string kTypeKey = "$type";

// Takes the settings as an argument because the base class is built before settings_ is bound.
ReadRules SaveRules(const SerializerSettings& settings) {
  ReadRules rules = ReadRules::Save();
  rules.maxDepth = settings.maxDepth;
  rules.maxIntegerDigits = settings.maxIntegerDigits;
  return rules;
}

}  // namespace

// Only a reference to the settings is kept, so they must outlive the reader.
JsonReader::JsonReader(const SerializerSettings& settings, std::string prefix)
    : ValueReader(SaveRules(settings)), settings_(settings) {
  prefix_ = std::move(prefix);
}

void JsonReader::Root(const ClassInfo& cls, void* object, JsonValue json) {
  if (!json.isObject()) Expected("an object", json);
  // A root tag can name nothing but cls, so only skipFirst is needed from the result.
  const ObjectClass kind = ClassOf(json, cls, Site::Root);
  ReadMembers(cls, object, json, 1, kind.skipFirst);
}

const ClassInfo* JsonReader::Tag(JsonValue json) {
  auto it = json.begin();
  if (!(it != json.end())) return nullptr;
  JsonValue first = *it;
  if (first.key() != kTypeKey) return nullptr;
  path_.PushName(kTypeKey);
  if (!first.isString()) Expected("a type name", first);
  const ClassInfo* cls = settings_.FindTagged(first.text());
  if (!cls) Fail("'" + first.text() + "' names no class that a save may hold");
  path_.Pop();
  return cls;
}

ValueReader::ObjectClass JsonReader::ClassOf(JsonValue json, const ClassInfo& declared, Site site) {
  const ClassInfo* tag = Tag(json);
  if (tag) {
    // A shared object may be of a derived class, but the root and objects held by value already
    // have their storage, so there the tag must match exactly.
    if (site == Site::Shared && !tag->IsA(&declared))
      Fail("the type tag names class " + tag->name + ", which cannot stand where class " + declared.name +
           " is declared");
    if (site != Site::Shared && tag != &declared)
      Fail("the type tag names class " + tag->name + " where class " + declared.name +
           (site == Site::Root ? " is read" : " is held"));
  }
  ObjectClass kind;
  kind.cls = tag ? tag : &declared;
  kind.skipFirst = tag != nullptr;
  return kind;
}

void JsonReader::ReadReference(const TypeDesc& type, void*, JsonValue) {
  Fail(std::string(detail::UnsavableKind(type.kind)) + " (" + type.name + ") cannot be read from a save");
}

void JsonReader::Raise(const std::string& where, const std::string& what) const {
  throw SerializationError(where + ": " + what);
}

}  // namespace engine
