#pragma once
// The save reader: a JSON object into a reflected object, by the rules at the top of
// JsonSerializer.h. The values themselves are read by ValueReader under ReadRules::Save; this
// class adds what only saves have:
//
//   Root           the file's object, its class fixed by the caller
//   ClassOf, Tag   "$type" as the first member, only for the registered tagged classes
//   ReadReference  scene and asset references, which a save cannot hold
//   Raise          SerializationError naming the member path
#include <string>

#include "Engine/Content/ValueReader.h"
#include "Engine/Json/SerializerSettings.h"

namespace engine {

class JsonReader : private ValueReader {
 public:
  JsonReader(const SerializerSettings& settings, std::string prefix);
  void Root(const ClassInfo& cls, void* object, JsonValue json);

 private:
  ObjectClass ClassOf(JsonValue json, const ClassInfo& declared, Site site) override;
  void ReadReference(const TypeDesc& type, void* value, JsonValue json) override;
  [[noreturn]] void Raise(const std::string& where, const std::string& what) const override;
  // The class named by a "$type" that comes first; nullptr when the first member is no tag.
  const ClassInfo* Tag(JsonValue json);

  const SerializerSettings& settings_;
};

}  // namespace engine
