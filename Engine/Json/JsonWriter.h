#pragma once
// The save writer: a reflected object to one line of JSON, by the rules at the top of
// JsonSerializer.h.
//
//   Object      the members in MemberLayout::saved order, "$type" first when tagged
//   Value       the switch over value kinds
//   Integer, Real, String, String16, Escaped, Components   the scalar forms
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "Engine/Core/ClassInfo.h"
#include "Engine/Json/SerializerSettings.h"
#include "Engine/Reflection/MemberPath.h"

namespace engine {

class JsonWriter {
 public:
  explicit JsonWriter(const SerializerSettings& settings) : settings_(settings) {}
  std::string out;

  void Object(const ClassInfo& cls, const void* object, bool tagged, int depth);

 private:
  [[noreturn]] void Fail(const std::string& what) const;
  template <class N>
  void Integer(N n);
  template <class F>
  void Real(F f);
  void Escaped(std::string_view utf8);
  void Escape(unsigned char c);
  void String(std::string_view utf8);
  void String16(std::u16string_view text);
  void Components(std::initializer_list<std::pair<const char*, float>> parts);
  void Value(const TypeDesc& type, const void* v, int depth);

  const SerializerSettings& settings_;
  MemberPath path_;
};

}  // namespace engine
