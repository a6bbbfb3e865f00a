#include "Engine/Json/JsonSerializer.h"

#include <utf8.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <unordered_map>

namespace engine {

// ---------------------------------------------------------------------------------------------
// Settings

void SerializerSettings::RegisterTaggedClass(const ClassInfo& cls) {
  if (!IsTagged(cls)) tagged_.push_back(&cls);
}

const ClassInfo* SerializerSettings::FindTagged(std::string_view tag) const {
  for (const ClassInfo* c : tagged_)
    if (tag.size() == c->name.size() + 2 + moduleName.size() && tag.substr(0, c->name.size()) == c->name &&
        tag.substr(c->name.size(), 2) == ", " && tag.substr(c->name.size() + 2) == moduleName)
      return c;
  return nullptr;
}

bool SerializerSettings::IsTagged(const ClassInfo& cls) const {
  return std::find(tagged_.begin(), tagged_.end(), &cls) != tagged_.end();
}

namespace detail {
const SerializerSettings& PlainSerializerSettings() {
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
}  // namespace detail

namespace {

// ---------------------------------------------------------------------------------------------
// Member layout of a class, worked out once per class.

struct Member {
  std::string name;
  std::string folded;  // ASCII lower case, for the second, case-blind lookup
  int level = 0;       // how many upcasts from the class itself to the class declaring it
  const FieldInfo* field = nullptr;
  const PropertyInfo* property = nullptr;
};

std::string FoldCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view folded) {
  if (a.size() != folded.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char c = a[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != folded[i]) return false;
  }
  return true;
}

struct Layout {
  // Writing order: fields of the class, of its base, ...; then properties likewise. A name that a
  // derived class already uses hides the base's member of that name.
  std::vector<Member> members;
  // The after-reading hooks of the chain, base class first, with their levels.
  std::vector<std::pair<int, const std::function<void(void*)>*>> afterRead;

  const Member* Find(std::string_view key) const {
    for (const auto& m : members)
      if (m.name == key) return &m;
    for (const auto& m : members)
      if (EqualsIgnoringCase(key, m.folded)) return &m;
    return nullptr;
  }
};

const Layout& LayoutOf(const ClassInfo& cls) {
  static std::unordered_map<const ClassInfo*, std::unique_ptr<Layout>> cache;
  auto& slot = cache[&cls];
  if (slot) return *slot;
  auto layout = std::make_unique<Layout>();
  auto taken = [&](const std::string& name) {
    for (const auto& m : layout->members)
      if (m.name == name) return true;
    return false;
  };
  int level = 0;
  for (const ClassInfo* c = &cls; c; c = c->base, ++level)
    for (const auto& f : c->fields)
      if (!f.nonPublic() && !f.jsonIgnore() && !taken(f.name))
        layout->members.push_back({f.name, FoldCase(f.name), level, &f, nullptr});
  level = 0;
  for (const ClassInfo* c = &cls; c; c = c->base, ++level)
    for (const auto& p : c->properties)
      if (!p.jsonIgnore() && !taken(p.name)) layout->members.push_back({p.name, FoldCase(p.name), level, nullptr, &p});
  level = 0;
  for (const ClassInfo* c = &cls; c; c = c->base, ++level)
    if (c->afterRead) layout->afterRead.insert(layout->afterRead.begin(), {level, &c->afterRead});
  slot = std::move(layout);
  return *slot;
}

void* PartAt(const ClassInfo& cls, void* object, int level) {
  const ClassInfo* c = &cls;
  for (int i = 0; i < level && c; ++i, c = c->base) object = c->upcast ? c->upcast(object) : object;
  return object;
}

const char* KindName(TypeKind kind) {
  switch (kind) {
    case TypeKind::Handle:
      return "a scene reference";
    case TypeKind::AssetRef:
      return "an asset reference";
    default:
      return "a value of an unsupported type";
  }
}

// Member paths for messages: "cats[0].energy". Kept as pieces and only joined on failure.
class PathStack {
 public:
  void PushName(const std::string& name) { parts_.push_back({&name, 0}); }
  void PushIndex(size_t index) { parts_.push_back({nullptr, index}); }
  void Pop() { parts_.pop_back(); }
  std::string Text(const std::string& prefix) const {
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

 private:
  struct Part {
    const std::string* name;
    size_t index;
  };
  std::vector<Part> parts_;
};

const std::string kTypeKey = "$type";

// ---------------------------------------------------------------------------------------------
// Writing

class Writer {
 public:
  explicit Writer(const SerializerSettings& settings) : settings_(settings) {}
  std::string out;

  void Object(const ClassInfo& cls, const void* object, bool tagged, int depth) {
    if (depth > settings_.maxDepth)
      Fail("nested more than " + std::to_string(settings_.maxDepth) + " levels deep (does an object hold itself?)");
    void* self = const_cast<void*>(object);
    out += '{';
    bool first = true;
    if (tagged) {
      out += "\"$type\":";
      String(settings_.TagOf(cls));
      first = false;
    }
    for (const Member& m : LayoutOf(cls).members) {
      if (!first) out += ',';
      first = false;
      out += '"';
      Escaped(m.name);
      out += "\":";
      path_.PushName(m.name);
      void* part = PartAt(cls, self, m.level);
      if (m.field) {
        Value(*m.field->type, m.field->address(part), depth);
      } else {
        const TypeDesc& type = *m.property->type;
        m.property->read(part, [&](const void* value) { Value(type, value, depth); });
      }
      path_.Pop();
    }
    out += '}';
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw SerializationError(path_.Text("") + ": " + what); }

  template <class N>
  void Integer(N n) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, n);
    out.append(buf, r.ptr);
  }

  template <class F>
  void Real(F f) {
    if (std::isnan(f)) {
      out += "\"NaN\"";
    } else if (std::isinf(f)) {
      out += f > 0 ? "\"Infinity\"" : "\"-Infinity\"";
    } else {
      char buf[64];
      auto r = std::to_chars(buf, buf + sizeof buf, f);
      std::string_view text(buf, static_cast<size_t>(r.ptr - buf));
      out += text;
      // A whole number still reads as a float: 0 is written 0.0.
      if (text.find_first_of(".e") == std::string_view::npos) out += ".0";
    }
  }

  void Escaped(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size(); ++i) {
      const char ch = utf8[i];
      const auto c = static_cast<unsigned char>(ch);
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        default:
          if (c < 0x20 || c == 0x7f) {
            Escape(c);
          } else if (c == 0xc2 && i + 1 < utf8.size() && static_cast<unsigned char>(utf8[i + 1]) <= 0x9f) {
            // U+0080 to U+009F, the C1 controls (the text is valid UTF-8 here, so a trail byte follows)
            Escape(static_cast<unsigned char>(utf8[++i]));
          } else {
            out += ch;
          }
      }
    }
  }

  void Escape(unsigned char c) {
    static const char kHex[] = "0123456789abcdef";
    out += "\\u00";
    out += kHex[c >> 4];
    out += kHex[c & 15];
  }

  void String(std::string_view utf8) {
    out += '"';
    if (utf8::find_invalid(utf8.begin(), utf8.end()) == utf8.end()) {
      Escaped(utf8);
    } else {
      std::string mended;
      utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(mended));
      Escaped(mended);
    }
    out += '"';
  }

  void String16(std::u16string_view text) {
    std::string utf8;
    try {
      utf8::utf16to8(text.begin(), text.end(), std::back_inserter(utf8));
    } catch (const utf8::exception&) {
      // A lone surrogate half cannot be written as UTF-8; it becomes U+FFFD, as a text file would.
      std::u16string mended(text);
      for (size_t i = 0; i < mended.size(); ++i) {
        const char16_t u = mended[i];
        const bool lead = u >= 0xD800 && u <= 0xDBFF, trail = u >= 0xDC00 && u <= 0xDFFF;
        if (lead && i + 1 < mended.size() && mended[i + 1] >= 0xDC00 && mended[i + 1] <= 0xDFFF)
          ++i;
        else if (lead || trail)
          mended[i] = u'\uFFFD';
      }
      utf8.clear();
      utf8::utf16to8(mended.begin(), mended.end(), std::back_inserter(utf8));
    }
    String(utf8);
  }

  void Components(std::initializer_list<std::pair<const char*, float>> parts) {
    out += '{';
    bool first = true;
    for (const auto& [name, v] : parts) {
      if (!first) out += ',';
      first = false;
      out += '"';
      out += name;
      out += "\":";
      Real(v);
    }
    out += '}';
  }

  void Value(const TypeDesc& type, const void* v, int depth) {
    switch (type.kind) {
      case TypeKind::Bool:
        out += *static_cast<const bool*>(v) ? "true" : "false";
        break;
      case TypeKind::Int32:
        Integer(*static_cast<const int32_t*>(v));
        break;
      case TypeKind::UInt32:
        Integer(*static_cast<const uint32_t*>(v));
        break;
      case TypeKind::Int64:
        Integer(*static_cast<const int64_t*>(v));
        break;
      case TypeKind::UInt64:
        Integer(*static_cast<const uint64_t*>(v));
        break;
      case TypeKind::Float:
        Real(*static_cast<const float*>(v));
        break;
      case TypeKind::Double:
        Real(*static_cast<const double*>(v));
        break;
      case TypeKind::String:
        String(*static_cast<const std::string*>(v));
        break;
      case TypeKind::U16String:
        String16(*static_cast<const std::u16string*>(v));
        break;
      case TypeKind::Char16:
        String16(std::u16string_view(static_cast<const char16_t*>(v), 1));
        break;
      case TypeKind::BigInt:
        out += static_cast<const BigInteger*>(v)->str();
        break;
      case TypeKind::Enum:
        Integer(type.enumGet(v));
        break;
      case TypeKind::Vec2: {
        const auto& p = *static_cast<const glm::vec2*>(v);
        Components({{"x", p.x}, {"y", p.y}});
        break;
      }
      case TypeKind::Vec3: {
        const auto& p = *static_cast<const glm::vec3*>(v);
        Components({{"x", p.x}, {"y", p.y}, {"z", p.z}});
        break;
      }
      case TypeKind::Vec4: {
        const auto& p = *static_cast<const glm::vec4*>(v);
        Components({{"x", p.x}, {"y", p.y}, {"z", p.z}, {"w", p.w}});
        break;
      }
      case TypeKind::Quat: {
        const auto& p = *static_cast<const glm::quat*>(v);
        Components({{"x", p.x}, {"y", p.y}, {"z", p.z}, {"w", p.w}});
        break;
      }
      case TypeKind::Color: {
        const auto& p = *static_cast<const Color*>(v);
        Components({{"r", p.r}, {"g", p.g}, {"b", p.b}, {"a", p.a}});
        break;
      }
      case TypeKind::IVec2: {
        const auto& p = *static_cast<const glm::ivec2*>(v);
        out += "{\"x\":";
        Integer(p.x);
        out += ",\"y\":";
        Integer(p.y);
        out += '}';
        break;
      }
      case TypeKind::List: {
        if (depth + 1 > settings_.maxDepth)
          Fail("nested more than " + std::to_string(settings_.maxDepth) + " levels deep");
        const TypeDesc& element = *type.element();
        void* list = const_cast<void*>(v);
        const size_t n = type.listSize(list);
        out += '[';
        for (size_t i = 0; i < n; ++i) {
          if (i) out += ',';
          path_.PushIndex(i);
          Value(element, type.listAt(list, i), depth + 1);
          path_.Pop();
        }
        out += ']';
        break;
      }
      case TypeKind::Struct:
        Object(*type.cls(), v, false, depth + 1);
        break;
      case TypeKind::SharedObject: {
        const ClassInfo* runtime = nullptr;
        const void* held = type.sharedGetRuntime(v, &runtime);
        if (!held) {
          out += "null";
          break;
        }
        if (!runtime)
          Fail("an object of a class derived from " + type.cls()->name +
               " that was never registered stands here; its own fields would be lost");
        const bool tagged = runtime != type.cls();
        if (tagged && !settings_.IsTagged(*runtime))
          Fail("class " + runtime->name + " stands where class " + type.cls()->name +
               " is declared, but it is not registered as a tagged class, so its file could not be read back");
        Object(*runtime, held, tagged, depth + 1);
        break;
      }
      case TypeKind::Handle:
      case TypeKind::AssetRef:
      case TypeKind::Opaque:
        Fail(std::string(KindName(type.kind)) + " (" + type.name + ") cannot be saved; mark the member ignored");
    }
  }

  const SerializerSettings& settings_;
  PathStack path_;
};

// ---------------------------------------------------------------------------------------------
// Reading

std::string_view Trim(std::string_view s) {
  const size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(" \t\r\n") - b + 1);
}

// A number in a string may carry a plus sign, but only in front of its digits: "+-5" is no
// number (without this, the sign after it would be read).
std::string_view WithoutPlus(std::string_view s) {
  if (s.size() > 1 && s[0] == '+' && s[1] != '-' && s[1] != '+') s.remove_prefix(1);
  return s;
}

bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

class Reader {
 public:
  Reader(const SerializerSettings& settings, std::string prefix) : settings_(settings), prefix_(std::move(prefix)) {}

  void Root(const ClassInfo& cls, void* object, JsonValue json) {
    if (!json.isObject()) Fail(std::string("expected an object, found ") + JsonValue::TypeName(json.type()));
    const ClassInfo* tag = Tag(json);
    if (tag && tag != &cls) Fail("the type tag names class " + tag->name + " where class " + cls.name + " is read");
    Members(cls, object, json, tag != nullptr, 1);
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const { throw SerializationError(path_.Text(prefix_) + ": " + what); }
  [[noreturn]] void Expected(const char* what, JsonValue json) const {
    Fail(std::string("expected ") + what + ", found " + JsonValue::TypeName(json.type()));
  }

  // The class named by a "$type" that comes first; nullptr when the first member is not a tag.
  const ClassInfo* Tag(JsonValue json) {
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

  void Members(const ClassInfo& cls, void* object, JsonValue json, bool skipFirst, int depth) {
    if (depth > settings_.maxDepth) Fail("nested more than " + std::to_string(settings_.maxDepth) + " levels deep");
    const Layout& layout = LayoutOf(cls);
    for (JsonValue member : json) {
      if (skipFirst) {
        skipFirst = false;
        continue;
      }
      const Member* m = layout.Find(member.key());
      // Unknown members and read-only properties have no effect.
      if (!m || !m->field) continue;
      path_.PushName(m->name);
      Value(*m->field->type, m->field->address(PartAt(cls, object, m->level)), member, depth);
      path_.Pop();
    }
    for (const auto& [level, hook] : layout.afterRead) (*hook)(PartAt(cls, object, level));
  }

  bool Boolean(JsonValue json) {
    if (json.isBool()) return json.boolean();
    if (!json.isString()) Expected("true or false", json);
    const std::string folded = FoldCase(Trim(json.text()));
    if (folded == "true") return true;
    if (folded == "false") return false;
    Fail("'" + json.text() + "' is not true or false");
  }

  // The digits of a whole number, with an optional leading '-'.
  std::string_view WholeText(JsonValue json) {
    if (json.isNumber()) {
      const std::string& t = json.text();
      if (t.find_first_of(".eE") != std::string::npos) Fail("'" + t + "' is not a whole number");
      return t;
    }
    if (!json.isString()) Expected("a whole number", json);
    std::string_view t = WithoutPlus(Trim(json.text()));
    if (!AllDigits(!t.empty() && t[0] == '-' ? t.substr(1) : t)) Fail("'" + json.text() + "' is not a whole number");
    return t;
  }

  template <class N>
  N Whole(JsonValue json, const char* range) {
    std::string_view t = WholeText(json);
    N n{};
    auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (ec != std::errc() || p != t.data() + t.size()) Fail("'" + std::string(t) + "' is out of range for " + range);
    return n;
  }

  template <class F>
  F Real(JsonValue json) {
    std::string_view t;
    if (json.isNumber()) {
      t = json.text();
    } else if (json.isString()) {
      const std::string& s = json.text();
      if (s == "NaN") return std::numeric_limits<F>::quiet_NaN();
      if (s == "Infinity") return std::numeric_limits<F>::infinity();
      if (s == "-Infinity") return -std::numeric_limits<F>::infinity();
      t = WithoutPlus(Trim(s));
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
      const double d = std::strtod(copy.c_str(), nullptr);
      if (std::isinf(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<F>::max()))
        Fail("'" + copy + "' is out of range");
      return static_cast<F>(d);
    }
    if (ec != std::errc() || p != t.data() + t.size()) Fail("'" + std::string(t) + "' is not a number");
    return f;
  }

  std::string Text(JsonValue json) {
    if (json.isNull()) return {};
    if (json.isString() || json.isNumber()) return json.text();
    Expected("a string", json);
  }

  std::u16string Text16(JsonValue json) {
    const std::string utf8 = Text(json);
    if (utf8::find_invalid(utf8.begin(), utf8.end()) == utf8.end()) return utf8::utf8to16(utf8);
    // A file edited in another encoding: the broken bytes become U+FFFD, the rest still reads.
    std::string mended;
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(mended));
    return utf8::utf8to16(mended);
  }

  int64_t EnumValue(const TypeDesc& type, JsonValue json) {
    if (json.isNumber()) return Whole<int32_t>(json, "an enumeration");
    if (!json.isString()) Expected("a number or member name", json);
    std::string_view t = Trim(json.text());
    if (!t.empty() && (t[0] == '-' || (t[0] >= '0' && t[0] <= '9'))) return Whole<int32_t>(json, "an enumeration");
    int64_t bits = 0;
    while (true) {
      const size_t comma = t.find(',');
      const std::string part = FoldCase(Trim(t.substr(0, comma)));
      bool found = false;
      for (const auto& [name, value] : type.enumMembers)
        if (FoldCase(name) == part) bits |= value, found = true;
      if (!found) Fail("'" + json.text() + "' is not a member of " + type.name);
      if (comma == std::string_view::npos) break;
      t.remove_prefix(comma + 1);
    }
    return bits;
  }

  void Components(JsonValue json, std::initializer_list<std::pair<const char*, float*>> parts) {
    if (!json.isObject()) Expected("an object", json);
    for (JsonValue member : json)
      for (const auto& [name, target] : parts)
        if (EqualsIgnoringCase(member.key(), name)) *target = Real<float>(member);
  }

  void Value(const TypeDesc& type, void* v, JsonValue json, int depth) {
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
        if (!json.isString()) Expected("a one-character string", json);
        const std::u16string s = Text16(json);
        if (s.size() != 1) Fail("'" + json.text() + "' is not exactly one character");
        *static_cast<char16_t*>(v) = s[0];
        break;
      }
      case TypeKind::BigInt: {
        const std::string_view t = WholeText(json);
        const size_t nonZero = t.find_first_not_of('0', !t.empty() && t[0] == '-' ? 1 : 0);
        const size_t digits = nonZero == std::string_view::npos ? 1 : t.size() - nonZero;
        if (digits > settings_.maxIntegerDigits)
          Fail("a whole number of " + std::to_string(digits) + " digits is longer than the " +
               std::to_string(settings_.maxIntegerDigits) + " a save may hold");
        if (!ParseBigInteger(t, *static_cast<BigInteger*>(v))) Fail("'" + std::string(t) + "' is not a whole number");
        break;
      }
      case TypeKind::Enum:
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
      case TypeKind::Quat: {
        auto& p = *static_cast<glm::quat*>(v);
        Components(json, {{"x", &p.x}, {"y", &p.y}, {"z", &p.z}, {"w", &p.w}});
        break;
      }
      case TypeKind::Color: {
        auto& p = *static_cast<Color*>(v);
        Components(json, {{"r", &p.r}, {"g", &p.g}, {"b", &p.b}, {"a", &p.a}});
        break;
      }
      case TypeKind::IVec2: {
        if (!json.isObject()) Expected("an object", json);
        auto& p = *static_cast<glm::ivec2*>(v);
        for (JsonValue member : json) {
          if (EqualsIgnoringCase(member.key(), "x")) p.x = Whole<int32_t>(member, "a 32-bit integer");
          if (EqualsIgnoringCase(member.key(), "y")) p.y = Whole<int32_t>(member, "a 32-bit integer");
        }
        break;
      }
      case TypeKind::List: {
        if (json.isNull()) {
          type.listClear(v);
          break;
        }
        if (!json.isArray()) Expected("an array", json);
        if (depth + 1 > settings_.maxDepth)
          Fail("nested more than " + std::to_string(settings_.maxDepth) + " levels deep");
        const TypeDesc& element = *type.element();
        size_t i = 0;
        for (JsonValue item : json) {
          path_.PushIndex(i++);
          Value(element, type.listAppend(v), item, depth + 1);
          path_.Pop();
        }
        break;
      }
      case TypeKind::Struct: {
        if (!json.isObject()) Expected("an object", json);
        const ClassInfo& cls = *type.cls();
        const ClassInfo* tag = Tag(json);
        if (tag && tag != &cls) Fail("the type tag names class " + tag->name + " where class " + cls.name + " is held");
        // A value held inline starts afresh, not from what the holder's constructor put there.
        if (cls.create && cls.destroy && type.copy) {
          std::unique_ptr<void, void (*)(void*)> fresh(cls.create(), cls.destroy);
          Members(cls, fresh.get(), json, tag != nullptr, depth + 1);
          type.copy(v, fresh.get());
        } else {
          Members(cls, v, json, tag != nullptr, depth + 1);
        }
        break;
      }
      case TypeKind::SharedObject: {
        if (json.isNull()) {
          type.sharedReset(v);
          break;
        }
        if (!json.isObject()) Expected("an object", json);
        const ClassInfo& declared = *type.cls();
        const ClassInfo* tag = Tag(json);
        if (tag && !tag->IsA(&declared))
          Fail("the type tag names class " + tag->name + ", which cannot stand where class " + declared.name +
               " is declared");
        // An object that is already there is filled in place, unless the tag asks for another class.
        const ClassInfo* cls = nullptr;
        void* target = type.sharedGetRuntime(v, &cls);
        if (target) {
          if (!cls) cls = &declared;
          if (tag && !cls->IsA(tag)) target = nullptr;
        }
        if (!target) {
          cls = tag ? tag : &declared;
          if (!cls->create) Fail("class " + cls->name + " cannot be created here");
          target = type.sharedCreate(v, cls);
        }
        Members(*cls, target, json, tag != nullptr, depth + 1);
        break;
      }
      case TypeKind::Handle:
      case TypeKind::AssetRef:
      case TypeKind::Opaque:
        Fail(std::string(KindName(type.kind)) + " (" + type.name + ") cannot be read from a save");
    }
  }

  const SerializerSettings& settings_;
  std::string prefix_;
  PathStack path_;
};

}  // namespace

std::string Serialize(const ClassInfo& cls, const void* object, const SerializerSettings& settings) {
  Writer writer(settings);
  writer.Object(cls, object, false, 1);
  return std::move(writer.out);
}

void ReadInto(const ClassInfo& cls, void* object, JsonValue json, const SerializerSettings& settings,
              const std::string& where) {
  Reader reader(settings, where);
  reader.Root(cls, object, json);
}

}  // namespace engine
