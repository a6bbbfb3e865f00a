/*
 * Turns parsed JSON into typed C++ values in memory, guided by reflection data. Read picks a
 * branch by the type's kind; lists call it again for their elements, structs and shared objects do
 * so through ReadMembers, and the depth is counted along the way. The rules, for content or for
 * saves, decide how strict the scalars are, which notations count and whether existing values are
 * filled or replaced. Errors leave as exceptions through Fail, while path_ follows the place being
 * read.
 */
#include "Engine/Content/ValueReader.h"

#include <utf8.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <stdexcept>

#include "Engine/Core/BigInteger.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Transform.h"
#include "Engine/Reflection/MemberLayout.h"

namespace engine {

ReadRules ReadRules::Content() {
  return {};
}

// Starts from the same defaults that Content returns and changes only the switches below, so
// limits such as maxDepth are the same for both.
ReadRules ReadRules::Save() {
  ReadRules rules;
  rules.lenientScalars = true;
  rules.mendBrokenText = true;
  rules.saveMembers = true;
  rules.enumSeparator = ',';
  rules.enumNamesIgnoreCase = true;
  rules.componentsAsObjects = true;
  rules.fillConstructedValues = true;
  return rules;
}

namespace {

std::string_view Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  // Blank text has to end here, because substr throws when it starts at npos.
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// A number in a string may carry a plus sign, but only in front of its digits: "+-5" is no
// number (without this, the sign after it would be read).
std::string_view WithoutPlus(std::string_view s) {
  // from_chars accepts no leading plus, so "+5" becomes "5". A lone "+" is left as it is and fails
  // later as no number.
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

bool AllDigits(std::string_view s) {
  // Refusing empty text is what makes a lone "-" fail in WholeText, which cuts the sign off first.
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

// Never returns. Functions such as Boolean and Text end in a call to Fail or Expected with no
// return after it, so a Raise that came back would let them run off their end.
void ValueReader::Fail(const std::string& what) const {
  Raise(Where(), what);
  throw std::logic_error("a reader's Raise returned");  // an override that forgot to throw
}

void ValueReader::Expected(const char* what, JsonValue json) const {
  Fail(std::string("expected ") + what + ", found " + JsonValue::TypeName(json.type()));
}

void ValueReader::CheckDepth(int depth) const {
  // Parsing is iterative and sets no such limit, but reading recurses, so this check is what
  // bounds the stack used. A depth equal to maxDepth still passes.
  if (depth > rules_.maxDepth) Fail("nested more than " + std::to_string(rules_.maxDepth) + " levels deep");
}

// Fills `object`, which must be of class `cls`, in the order of the JSON members; fields that
// aren't mentioned keep their values. skipFirst drops the first member whatever it is called,
// while `reserved` drops members by name wherever they stand.
void ValueReader::ReadMembers(const ClassInfo& cls, void* object, JsonValue json, int depth, bool skipFirst,
                              std::initializer_list<std::string_view> reserved) {
  if (!json.isObject()) Expected("an object", json);
  CheckDepth(depth);
  const MemberLayout& layout = MemberLayout::Of(cls);
  // Content gives each field once: a second list would free elements whose references the first
  // left pending.
  std::vector<const Member*> seen;
  for (JsonValue member : json) {
    if (skipFirst) {
      skipFirst = false;
      continue;
    }
    bool skip = false;
    for (std::string_view r : reserved) skip = skip || member.key() == r;
    if (skip) continue;
    const Member* m = rules_.saveMembers ? layout.FindSaved(member.key()) : layout.FindField(member.key());
    if (!m || !m->field) {
      // Saves: unknown members and read-only properties have no effect.
      if (rules_.saveMembers) continue;
      // The message names only the class, so the unknown name goes onto the path first to show up
      // in the error's place.
      path_.PushName(member.key());
      Fail("no such field in " + cls.name);
    }
    path_.PushName(m->name);
    if (!rules_.saveMembers) {
      // Compares the members found, not the keys as written, so two keys that led to one field
      // would also count as a repeat.
      if (std::find(seen.begin(), seen.end(), m) != seen.end()) Fail("the field is given twice");
      seen.push_back(m);
    }
    Read(*m->field->type, m->field->address(layout.PartOf(object, *m)), member, depth);
    path_.Pop();
  }
  // Runs once all members are in. Nested objects have finished their own call by then, because
  // Read returns only after they are filled.
  if (rules_.saveMembers) layout.RunAfterRead(object);
}

bool ValueReader::Boolean(JsonValue json) {
  if (json.isBool()) return json.boolean();
  if (!rules_.lenientScalars || !json.isString()) Expected("true or false", json);
  // In saves, " True " reads as true: white space and case don't matter.
  const std::string folded = MemberLayout::FoldCase(Trim(json.text()));
  if (folded == "true") return true;
  if (folded == "false") return false;
  Fail("'" + json.text() + "' is not true or false");
}

// The digits of a whole number, with an optional leading '-'.
std::string_view ValueReader::WholeText(JsonValue json, bool fromString) {
  if (json.isNumber()) {
    const std::string& t = json.text();
    // Judged by spelling, not by value: 6.0 and 1e3 are refused although both are whole.
    if (t.find_first_of(".eE") != std::string::npos) Fail("'" + t + "' is not a whole number");
    return t;
  }
  // fromString admits strings even under strict rules; big integers use it.
  if (!json.isString() || !(fromString || rules_.lenientScalars)) Expected("a whole number", json);
  std::string_view t = json.text();
  if (rules_.lenientScalars) t = WithoutPlus(Trim(t));
  if (!AllDigits(!t.empty() && t[0] == '-' ? t.substr(1) : t)) Fail("'" + json.text() + "' is not a whole number");
  return t;
}

template <class N>
N ValueReader::Whole(JsonValue json, const char* range) {
  std::string_view t = WholeText(json, false);
  N n{};
  // 3000000000 fits uint32_t but fails for int32_t. For unsigned types from_chars takes no minus
  // sign, so "-1" stops at its first character and is reported as out of range too.
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
  if (ec != std::errc() || p != t.data() + t.size()) Fail("'" + std::string(t) + "' is out of range for " + range);
  return n;
}

template <class F>
F ValueReader::Real(JsonValue json) {
  std::string_view t;
  if (json.isNumber()) {
    t = json.text();
  } else if (json.isString()) {
    const std::string& s = json.text();
    // These three spellings are accepted under both sets of rules, but only exactly so, since they
    // are compared before any trimming.
    if (s == "NaN") return std::numeric_limits<F>::quiet_NaN();
    if (s == "Infinity") return std::numeric_limits<F>::infinity();
    if (s == "-Infinity") return -std::numeric_limits<F>::infinity();
    t = rules_.lenientScalars ? WithoutPlus(Trim(s)) : std::string_view(s);
    // Keeps out words such as "inf" and "nan", which from_chars would otherwise accept as numbers.
    if (t.empty() || t.find_first_not_of("0123456789.eE+-") != std::string_view::npos)
      Fail("'" + s + "' is not a number");
  } else {
    Expected("a number", json);
  }
  F f{};
  auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), f);
  if (ec == std::errc::result_out_of_range && p == t.data() + t.size()) {
    // Too small rounds to zero (or a denormal); too large fails.
    const std::string copy(t);
    errno = 0;
    // from_chars gives the same error for too large and too small, so strtod tells them apart; it
    // needs the terminated copy. As a float, 1e39 exceeds the maximum and fails, while 1e-50
    // becomes 0.
    const double d = std::strtod(copy.c_str(), nullptr);
    if (std::isinf(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max()))
      Fail("'" + copy + "' is out of range");
    return static_cast<F>(d);
  }
  if (ec != std::errc() || p != t.data() + t.size()) Fail("'" + std::string(t) + "' is not a number");
  return f;
}

std::string ValueReader::Text(JsonValue json) {
  if (json.isString()) return json.text();
  if (rules_.lenientScalars) {
    if (json.isNull()) return {};
    // The source text is taken over unchanged, so 6.0 becomes "6.0" and not "6".
    if (json.isNumber()) return json.text();
  }
  Expected("a string", json);
}

std::u16string ValueReader::Text16(JsonValue json) {
  const std::string utf8 = Text(json);
  // Checked before converting, because utf8to16 throws an exception of its own on broken bytes,
  // without the place that Fail adds.
  if (utf8::find_invalid(utf8.begin(), utf8.end()) == utf8.end()) return utf8::utf8to16(utf8);
  if (!rules_.mendBrokenText) Fail("the text is not valid UTF-8");
  // A file edited in another encoding: the broken bytes become U+FFFD, the rest still reads.
  std::string mended;
  utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(mended));
  return utf8::utf8to16(mended);
}

int64_t ValueReader::EnumValue(const TypeDesc& type, JsonValue json) {
  // A number is taken as it is; it need not match a listed member.
  if (json.isNumber()) return Whole<int32_t>(json, "an enumeration");
  if (!json.isString()) Expected("a number or member name", json);
  const bool loose = rules_.enumNamesIgnoreCase;
  std::string_view t = json.text();
  if (loose) t = Trim(t);
  // In saves a number may also come as a string, as in "3". It has to be caught before the name
  // lookup, which would find no such member.
  if (rules_.lenientScalars && !t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9')))
    return Whole<int32_t>(json, "an enumeration");
  int64_t bits = 0;
  // Ors together the values of all names between separators: in a save, two names with the values
  // 1 and 4 give 5. An empty piece, as after a trailing separator, matches no name and fails
  // unless the type has a member with an empty name.
  while (true) {
    const size_t end = t.find(rules_.enumSeparator);
    const std::string_view piece = t.substr(0, end);
    const std::string part = loose ? MemberLayout::FoldCase(Trim(piece)) : std::string(piece);
    bool found = false;
    for (const auto& [name, value] : type.enumMembers)
      if ((loose ? MemberLayout::FoldCase(name) : name) == part) bits |= value, found = true;
    if (!found) Fail("'" + json.text() + "' is not a member of " + type.name);
    if (end == std::string_view::npos) break;
    t.remove_prefix(end + 1);
  }
  return bits;
}

void ValueReader::Components(JsonValue json, std::initializer_list<std::pair<const char*, float*>> parts) {
  // In the object form, components that are left out keep their current value and members with
  // other names are ignored. The array form below goes by position and must have exactly as many
  // entries as `parts`.
  if (rules_.componentsAsObjects) {
    if (!json.isObject()) Expected("an object", json);
    for (JsonValue member : json)
      for (const auto& [name, target] : parts)
        if (MemberLayout::EqualsIgnoringCase(member.key(), name)) *target = Real<float>(member);
    return;
  }
  if (!json.isArray() || json.size() != parts.size())
    Expected((std::to_string(parts.size()) + " numbers").c_str(), json);
  auto target = parts.begin();
  for (JsonValue e : json) {
    // Real would also take strings such as "NaN"; this check limits arrays to true JSON numbers.
    if (!e.isNumber()) Fail("expected numbers");
    *(target++)->second = Real<float>(e);
  }
}

void ValueReader::Quaternion(JsonValue json, void* value) {
  auto& q = *static_cast<glm::quat*>(value);
  if (rules_.componentsAsObjects) return Components(json, {{"x", &q.x}, {"y", &q.y}, {"z", &q.z}, {"w", &q.w}});
  // [x, y, z] are Euler angles in degrees; [x, y, z, w] a rotation as it stands.
  if (!json.isArray() || (json.size() != 3 && json.size() != 4)) Expected("3 Euler angles or 4 numbers", json);
  // Read into a scratch value first, because three numbers are angles and not yet parts of a
  // quaternion.
  glm::vec4 f(0, 0, 0, 1);
  if (json.size() == 3)
    Components(json, {{"x", &f.x}, {"y", &f.y}, {"z", &f.z}});
  else
    Components(json, {{"x", &f.x}, {"y", &f.y}, {"z", &f.z}, {"w", &f.w}});
  // The glm constructor takes w first, while the JSON puts it last: [0, 0, 0, 1] becomes quat(1,
  // 0, 0, 0), no rotation.
  q = json.size() == 3 ? Transform::Euler({f.x, f.y, f.z}) : glm::quat(f.w, f.x, f.y, f.z);
}

void ValueReader::Colour(JsonValue json, void* value) {
  auto& c = *static_cast<Color*>(value);
  if (rules_.componentsAsObjects) return Components(json, {{"r", &c.r}, {"g", &c.g}, {"b", &c.b}, {"a", &c.a}});
  float ch[4] = {1, 1, 1, 1};
  if (json.isString()) {
    const std::string& t = json.text();
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#') Fail("expected #RRGGBB or #RRGGBBAA");
    // Each step reads the two digits after position i. For "#FF8000", i is 0, 2 and 4, giving 255,
    // 128 and 0, so green is 128 / 255, about 0.5. Alpha keeps its 1 unless the text has nine
    // characters.
    for (size_t i = 0; i + 1 < t.size(); i += 2) {
      const int hi = HexDigit(t[i + 1]), lo = HexDigit(t[i + 2]);
      if (hi < 0 || lo < 0) Fail("expected hexadecimal digits");
      ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
  } else {
    if (!json.isArray() || (json.size() != 3 && json.size() != 4)) Expected("[r, g, b, a] or #RRGGBBAA", json);
    if (json.size() == 3)
      Components(json, {{"r", &ch[0]}, {"g", &ch[1]}, {"b", &ch[2]}});
    else
      Components(json, {{"r", &ch[0]}, {"g", &ch[1]}, {"b", &ch[2]}, {"a", &ch[3]}});
  }
  c = Color(ch[0], ch[1], ch[2], ch[3]);
}

void ValueReader::IntVector(JsonValue json, void* value) {
  auto& p = *static_cast<glm::ivec2*>(value);
  if (rules_.componentsAsObjects) {
    if (!json.isObject()) Expected("an object", json);
    for (JsonValue member : json) {
      if (MemberLayout::EqualsIgnoringCase(member.key(), "x")) p.x = Whole<int32_t>(member, "a 32-bit integer");
      if (MemberLayout::EqualsIgnoringCase(member.key(), "y")) p.y = Whole<int32_t>(member, "a 32-bit integer");
    }
    return;
  }
  if (!json.isArray() || json.size() != 2) Expected("2 integers", json);
  int i = 0;
  for (JsonValue e : json) {
    if (!e.isNumber()) Fail("expected integers");
    p[i++] = Whole<int32_t>(e, "a 32-bit integer");
  }
}

void ValueReader::List(const TypeDesc& type, void* value, JsonValue json, int depth) {
  if (json.isNull() && rules_.lenientScalars) return type.listClear(value);
  if (!json.isArray()) Expected("an array", json);
  CheckDepth(depth + 1);
  // Content replaces the list. Saves keep the elements already there and add to them.
  if (!rules_.fillConstructedValues) type.listClear(value);
  // Make every element first: references recorded while reading must not move afterwards.
  const size_t start = type.listSize(value);
  for (size_t i = 0; i < json.size(); ++i) type.listAppend(value);
  const TypeDesc& element = *type.element();
  size_t i = 0;
  for (JsonValue item : json) {
    path_.PushIndex(i);
    Read(element, type.listAt(value, start + i), item, depth + 1);
    path_.Pop();
    ++i;
  }
}

void ValueReader::Struct(const TypeDesc& type, void* value, JsonValue json, int depth) {
  if (!json.isObject()) Expected("an object", json);
  const ClassInfo& declared = *type.cls();
  const ObjectClass kind = ClassOf(json, declared, Site::Inline);
  // Saves: a value held inline starts afresh, not from what the holder's constructor put there.
  if (rules_.fillConstructedValues && declared.create && declared.destroy && type.copy) {
    // The unique_ptr destroys the temporary object on every way out. If reading throws, the copy
    // below is never made and the holder's value stays as it was.
    std::unique_ptr<void, void (*)(void*)> fresh(declared.create(), declared.destroy);
    ReadMembers(declared, fresh.get(), json, depth + 1, kind.skipFirst);
    type.copy(value, fresh.get());
  } else {
    ReadMembers(declared, value, json, depth + 1, kind.skipFirst);
  }
}

void ValueReader::Shared(const TypeDesc& type, void* value, JsonValue json, int depth) {
  // Null is a value of its own here: it empties the pointer under both sets of rules.
  if (json.isNull()) return type.sharedReset(value);
  if (!json.isObject()) Expected("an object or null", json);
  const ClassInfo& declared = *type.cls();
  const ObjectClass kind = ClassOf(json, declared, Site::Shared);
  const ClassInfo* cls = nullptr;
  void* target = nullptr;
  if (rules_.fillConstructedValues) {
    // An object that is already there is filled in place, unless the tag asks for another class.
    target = type.sharedGetRuntime(value, &cls);
    // If the object's runtime class isn't known, it is treated as the declared one.
    if (target && !cls) cls = &declared;
    // A present object of a class derived from the requested one is kept and filled as its own
    // class; any other is replaced below.
    if (target && !cls->IsA(kind.cls)) target = nullptr;
  }
  if (!target) {
    cls = kind.cls;
    // Reached for new objects only, so a class that can't be created may still be filled where an
    // object already exists.
    if (!cls->create) Fail("class " + cls->name + " cannot be created here");
    target = type.sharedCreate(value, cls);
  }
  // The tag has served to choose the class in ClassOf; read as a member, "$type" would count as an
  // unknown field in content.
  if (kind.skipTypeKey)
    ReadMembers(*cls, target, json, depth + 1, kind.skipFirst, {"$type"});
  else
    ReadMembers(*cls, target, json, depth + 1, kind.skipFirst);
}

// `v` must point to a live object of exactly the type that type.kind stands for, since the casts
// below check nothing. Each caller passes the depth of the value it holds, and the nested kinds
// add to it.
void ValueReader::Read(const TypeDesc& type, void* v, JsonValue json, int depth) {
  switch (type.kind) {
    case TypeKind::Bool:
      *static_cast<bool*>(v) = Boolean(json);
      break;
    case TypeKind::Int32:
      *static_cast<int32_t*>(v) = Whole<int32_t>(json, "a 32-bit integer");
      break;
    case TypeKind::UInt32:
      *static_cast<uint32_t*>(v) = Whole<uint32_t>(json, "an unsigned 32-bit integer");
      break;
    case TypeKind::Int64:
      *static_cast<int64_t*>(v) = Whole<int64_t>(json, "a 64-bit integer");
      break;
    case TypeKind::UInt64:
      *static_cast<uint64_t*>(v) = Whole<uint64_t>(json, "an unsigned 64-bit integer");
      break;
    case TypeKind::Float:
      *static_cast<float*>(v) = Real<float>(json);
      break;
    case TypeKind::Double:
      *static_cast<double*>(v) = Real<double>(json);
      break;
    case TypeKind::String:
      *static_cast<std::string*>(v) = Text(json);
      break;
    case TypeKind::U16String:
      *static_cast<std::u16string*>(v) = Text16(json);
      break;
    case TypeKind::Char16: {
      // Needed before Text16, which in saves would also turn null or a number into text.
      if (!json.isString()) Expected("a one-character string", json);
      const std::u16string s = Text16(json);
      // Counts UTF-16 units, so a character beyond U+FFFF takes two and is refused.
      if (s.size() != 1) Fail("'" + json.text() + "' is not exactly one character");
      *static_cast<char16_t*>(v) = s[0];
      break;
    }
    case TypeKind::BigInt: {
      const std::string_view t = WholeText(json, true);
      // Leading zeros don't count towards the limit: "-007" has its first other digit at index 3
      // of 4 characters, so it counts as 1 digit. A text of zeros only counts as 1 as well.
      const size_t nonZero = t.find_first_not_of('0', !t.empty() && t[0] == '-' ? 1 : 0);
      const size_t digits = nonZero == std::string_view::npos ? 1 : t.size() - nonZero;
      // Checked before ParseBigInteger, so an overlong number is turned away without the work of
      // converting it.
      if (digits > rules_.maxIntegerDigits)
        Fail("a whole number of " + std::to_string(digits) + " digits is longer than the " +
             std::to_string(rules_.maxIntegerDigits) + " that can be read");
      if (!ParseBigInteger(t, *static_cast<BigInteger*>(v))) Fail("'" + std::string(t) + "' is not a whole number");
      break;
    }
    case TypeKind::Enum:
      // The value is passed on as 64 bits; enumSet stores it in the enumeration at `v`.
      type.enumSet(v, EnumValue(type, json));
      break;
    case TypeKind::Vec2: {
      auto& p = *static_cast<glm::vec2*>(v);
      Components(json, {{"x", &p.x}, {"y", &p.y}});
      break;
    }
    case TypeKind::Vec3: {
      auto& p = *static_cast<glm::vec3*>(v);
      Components(json, {{"x", &p.x}, {"y", &p.y}, {"z", &p.z}});
      break;
    }
    case TypeKind::Vec4: {
      auto& p = *static_cast<glm::vec4*>(v);
      Components(json, {{"x", &p.x}, {"y", &p.y}, {"z", &p.z}, {"w", &p.w}});
      break;
    }
    case TypeKind::Quat:
      Quaternion(json, v);
      break;
    case TypeKind::Color:
      Colour(json, v);
      break;
    case TypeKind::IVec2:
      IntVector(json, v);
      break;
    case TypeKind::List:
      List(type, v, json, depth);
      break;
    case TypeKind::Struct:
      Struct(type, v, json, depth);
      break;
    case TypeKind::SharedObject:
      Shared(type, v, json, depth);
      break;
    // These three kinds are not read as plain data here; ReadReference receives the type, the
    // storage and the JSON as they are.
    case TypeKind::Handle:
    case TypeKind::AssetRef:
    case TypeKind::Opaque:
      ReadReference(type, v, json);
      break;
  }
}

}  // namespace engine
