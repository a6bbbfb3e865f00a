#pragma once
// Reads JSON values into reflected values: one reader per value kind, shared by content
// (ContentReader, strict) and saves (JsonReader, the save rules). What differs between the two
// is spelled out in ReadRules; what only one of them knows is left to the subclass: type tags,
// scene references and assets, and the error it throws.
//
//   Read            the switch over value kinds
//   ReadMembers     an object's members, found through its MemberLayout
//   Boolean, WholeText, Whole, Real, Text, Text16, EnumValue   the scalar kinds
//   Components      vectors, quaternions, colours
//   List, Struct, Shared                                     the containers
#include <initializer_list>
#include <string>
#include <string_view>

#include "Engine/Content/JsonDocument.h"
#include "Engine/Core/ClassInfo.h"
#include "Engine/Reflection/MemberPath.h"

namespace engine {

struct ReadRules {
  // A string may spell a boolean or a number (blanks around it and a '+' in front allowed), a
  // number may stand for a text, and null reads as an empty text or list. Content: strings
  // spell only floats and big integers, exactly.
  bool lenientScalars = false;
  // Broken UTF-8 in a text becomes U+FFFD instead of failing.
  bool mendBrokenText = false;
  // Members are the saved ones (MemberLayout::saved), matched exactly and failing that ignoring
  // case; a name that matches none is skipped, and after-reading hooks run once an object is
  // filled. Content: any field by its exact name, and any other name fails.
  bool saveMembers = false;
  // Between the names of a set of flags, and whether names match ignoring case and blanks.
  char enumSeparator = '|';
  bool enumNamesIgnoreCase = false;
  // Vectors, quaternions and colours as {"x":…} objects. Content: arrays, Euler angles in
  // degrees for three numbers, "#RRGGBB[AA]" for a colour.
  bool componentsAsObjects = false;
  // A list keeps what its constructor put in it and gets the file's elements appended; a shared
  // object already there is filled in place; a value held inline starts from a fresh instance.
  // Content: lists are replaced, shared objects made anew, inline values filled in place.
  bool fillConstructedValues = false;
  int maxDepth = 128;
  // A big integer longer than this fails: parsing one is quadratic in its length.
  size_t maxIntegerDigits = 100000;

  static ReadRules Content();
  static ReadRules Save();
};

class ValueReader {
 public:
  explicit ValueReader(const ReadRules& rules) : rules_(rules) {}
  virtual ~ValueReader() = default;

  // `depth` counts the objects and lists the value sits in.
  void Read(const TypeDesc& type, void* value, JsonValue json, int depth);
  // Sets the members of `object` (an instance of `cls`) present in `json`, which must be an
  // object. `skipFirst` skips its first member (a type tag); `reserved` names are skipped
  // wherever they stand.
  void ReadMembers(const ClassInfo& cls, void* object, JsonValue json, int depth, bool skipFirst,
                   std::initializer_list<std::string_view> reserved = {});

 protected:
  // Where a value of declared class `declared` sits.
  enum class Site { Root, Inline, Shared };
  struct ObjectClass {
    const ClassInfo* cls = nullptr;
    bool skipFirst = false;    // the first member is the tag that chose the class
    bool skipTypeKey = false;  // every "$type" member is the tag
  };
  // The class to read `json` as.
  virtual ObjectClass ClassOf(JsonValue json, const ClassInfo& declared, Site site) = 0;
  // Scene references, asset references and opaque values.
  virtual void ReadReference(const TypeDesc& type, void* value, JsonValue json) = 0;
  // Throws the reader's own error for `what` at `where`; never returns.
  [[noreturn]] virtual void Raise(const std::string& where, const std::string& what) const = 0;

  [[noreturn]] void Fail(const std::string& what) const;
  [[noreturn]] void Expected(const char* what, JsonValue json) const;
  std::string Where() const { return path_.Text(prefix_); }

  ReadRules rules_;
  std::string prefix_;  // names the value being read in messages
  MemberPath path_;

 private:
  bool Boolean(JsonValue json);
  std::string_view WholeText(JsonValue json, bool fromString);
  template <class N>
  N Whole(JsonValue json, const char* range);
  template <class F>
  F Real(JsonValue json);
  std::string Text(JsonValue json);
  std::u16string Text16(JsonValue json);
  int64_t EnumValue(const TypeDesc& type, JsonValue json);
  void Components(JsonValue json, std::initializer_list<std::pair<const char*, float*>> parts);
  void Quaternion(JsonValue json, void* value);
  void Colour(JsonValue json, void* value);
  void IntVector(JsonValue json, void* value);
  void List(const TypeDesc& type, void* value, JsonValue json, int depth);
  void Struct(const TypeDesc& type, void* value, JsonValue json, int depth);
  void Shared(const TypeDesc& type, void* value, JsonValue json, int depth);
  void CheckDepth(int depth) const;
};

}  // namespace engine
