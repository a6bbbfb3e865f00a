/*
 * Runs one save or load per call: Serialize builds a JsonWriter and ReadInto a JsonReader, and
 * neither outlives its call. The detail functions supply the defaults and wording shared with the
 * templates, the writer and the reader.
 */
#include "Engine/Json/JsonSerializer.h"

#include "Engine/Json/JsonReader.h"
#include "Engine/Json/JsonWriter.h"

namespace engine {

namespace detail {
const SerializerSettings& PlainSerializerSettings() {
  // Has no tagged classes and is const, so a derived object behind a shared member cannot be
  // written with it.
  static const SerializerSettings plain;
  return plain;
}
bool IsBlankJson(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}
JsonParseOptions SaveParseOptions() {
  JsonParseOptions options;
  options.loneSurrogatesAsReplacement = true;
  return options;
}
const char* UnsavableKind(TypeKind kind) {
  switch (kind) {
    case TypeKind::Handle:
      return "a scene reference";
    case TypeKind::AssetRef:
      return "an asset reference";
    default:
      return "a value of an unsupported type";
  }
}
}  // namespace detail

std::string Serialize(const ClassInfo& cls, const void* object, const SerializerSettings& settings) {
  JsonWriter writer(settings);
  writer.Object(cls, object, false, 1);
  return std::move(writer.out);
}

void ReadInto(const ClassInfo& cls, void* object, JsonValue json, const SerializerSettings& settings,
              const std::string& where) {
  JsonReader reader(settings, where);
  reader.Root(cls, object, json);
}

}  // namespace engine
