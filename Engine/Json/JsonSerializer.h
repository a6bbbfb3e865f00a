#pragma once
// The save serializer: reflected objects to one line of JSON and back.
//
// Writing: an object's members are its public fields (not kNonPublic, not kJsonIgnore), then its
// readable properties (not kJsonIgnore); in each group the object's own class comes first, then
// its base, and so on up. Floats are the shortest text that reads back equal and always carry a
// point or an exponent ("0.0"); NaN and the infinities are the strings "NaN", "Infinity",
// "-Infinity"; big integers are bare literals of any length; enums are integers; texts are raw
// UTF-8 with only '"', '\' and control characters escaped. A shared object whose runtime class is
// not the declared one starts with "$type": "<class>, <module>"; the root never gets a tag.
//
// Reading: the object is built with its parameterless constructor and the members present in the
// text are set in text order; missing members keep their constructed values, unknown ones and
// read-only properties are skipped, names match exactly and failing that ignoring case. Lists get
// the file's elements appended; a null shared object gets a new one. "$type" counts only as the
// first member and only for a class registered as a tagged class that can stand where it is
// found. Every after-reading hook runs once its object is filled. Anything that does not fit
// throws SerializationError naming the member path ("items[2].speedMul").
//
// Where it lives: the member order in Engine/Reflection/MemberLayout, the writer in JsonWriter,
// the reader in JsonReader on the value readers that content shares (Engine/Content/ValueReader),
// the tag list in SerializerSettings.

#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "Engine/Content/JsonDocument.h"
#include "Engine/Json/SerializerSettings.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

// A value that cannot be written, or a text that cannot be read back into an object.
class SerializationError : public JsonError {
 public:
  using JsonError::JsonError;
};

// `object` is an instance of exactly `cls` (not a base part of a derived object).
std::string Serialize(const ClassInfo& cls, const void* object, const SerializerSettings& settings);

// Fills `object` (an instance of `cls`) from `json`, which must be an object. `where` names the
// object in failure messages.
void ReadInto(const ClassInfo& cls, void* object, JsonValue json, const SerializerSettings& settings,
              const std::string& where = "");

namespace detail {
const SerializerSettings& PlainSerializerSettings();
// Whether `text` holds no value at all (empty or white space).
bool IsBlankJson(std::string_view text);
JsonParseOptions SaveParseOptions();
// What a value of a kind that saves cannot hold is called in messages.
const char* UnsavableKind(TypeKind kind);
}  // namespace detail

// Writes `value` as its runtime class when that is a registered class (so a record may be
// passed through its interface).
template <class T>
std::string Serialize(const T& value, const SerializerSettings& settings) {
  if constexpr (std::is_polymorphic_v<T>) {
    if (const ClassInfo* runtime = TypeRegistry::Find(std::type_index(typeid(value))))
      return Serialize(*runtime, dynamic_cast<const void*>(&value), settings);
  }
  if constexpr (detail::Reflected<T>) {
    return Serialize(ClassOf<T>(), &value, settings);
  } else {
    throw SerializationError("cannot save an object of the unregistered class " + detail::ShortTypeName(typeid(value)));
  }
}
template <class T>
std::string Serialize(const T& value) {
  return Serialize(value, detail::PlainSerializerSettings());
}

// A new T read from `text`; nullptr when the text holds no object (empty, or the literal null).
template <class T>
std::shared_ptr<T> Deserialize(std::string_view text, const SerializerSettings& settings) {
  if (detail::IsBlankJson(text)) return nullptr;
  JsonDocument doc = JsonDocument::Parse(text, detail::SaveParseOptions());
  if (doc.root().isNull()) return nullptr;
  auto object = std::make_shared<T>();
  ReadInto(ClassOf<T>(), object.get(), doc.root(), settings);
  return object;
}
template <class T>
std::shared_ptr<T> Deserialize(std::string_view text) {
  return Deserialize<T>(text, detail::PlainSerializerSettings());
}

}  // namespace engine
