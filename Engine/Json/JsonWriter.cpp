/*
 * Appends an object's JSON to out by walking the saved members of its class. Object writes braces
 * and names, Value switches on the kind of each member, and the two call each other for nested
 * objects. Both pass the depth along to bound the recursion and keep path_ on the current member
 * so that Fail can name it. A failure throws midway, leaving out and path_ unfinished, so the
 * writer should not be used again after one.
 */
#include "Engine/Json/JsonWriter.h"

#include <utf8.h>

#include <charconv>
#include <cmath>

#include "Engine/Core/BigInteger.h"
#include "Engine/Json/JsonSerializer.h"
#include "Engine/Reflection/MemberLayout.h"

namespace engine {
// depth is the level of this object itself, with the root at 1, so a maxDepth of 128 lets level
// 128 through and fails at 129.
void JsonWriter::Object(const ClassInfo& cls, const void* object, bool tagged, int depth) {
  if (depth > settings_.maxDepth)
    Fail("nested more than " + std::to_string(settings_.maxDepth) + " levels deep (does an object hold itself?)");
  void* self = const_cast<void*>(object);
  out += '{';
  bool first = true;
  // The tag must come first because the reader looks for it only there. Clearing first makes the
  // next member start with a comma.
  if (tagged) {
    out += "\"$type\":";
    String(settings_.TagOf(cls));
    first = false;
  }
  const MemberLayout& layout = MemberLayout::Of(cls);
  for (const Member* m : layout.saved()) {
    if (!first) out += ',';
    first = false;
    out += '"';
    Escaped(m->name);
    out += "\":";
    path_.PushName(m->name);
    // A saved member may come from a base class, so its accessor needs the matching part of the
    // object, not always the object's own address.
    void* part = layout.PartOf(self, *m);
    if (m->field) {
      Value(*m->field->type, m->field->address(part), depth);
    } else {
      const TypeDesc& type = *m->property->type;
      // A property's value is handed to a callback, so it is written out inside the call and the
      // pointer is not kept.
      m->property->read(part, [&](const void* value) { Value(type, value, depth); });
    }
    path_.Pop();
  }
  out += '}';
}

void JsonWriter::Fail(const std::string& what) const {
  throw SerializationError(path_.Text("") + ": " + what);
}

// 24 characters are enough for a 64-bit integer: the lowest one, -9223372036854775808, takes 20.
template <class N>
void JsonWriter::Integer(N n) {
  char buf[24];
  auto r = std::to_chars(buf, buf + sizeof buf, n);
  out.append(buf, r.ptr);
}

// to_chars gives the shortest text for the type it is passed, so a float must not be widened on
// the way: 0.1f gives 0.1, but as a double it would give 0.10000000149011612.
template <class F>
void JsonWriter::Real(F f) {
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

// Expects valid UTF-8 and adds no quotes. String mends its text before calling, while Object
// passes member names as they are. Where a control character takes two bytes, the loop also steps
// over the second, which would otherwise be copied as a stray byte.
void JsonWriter::Escaped(std::string_view utf8) {
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char ch = utf8[i];
    // Where char is signed, bytes from 0x80 up would be negative and pass the c < 0x20 test below.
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

void JsonWriter::Escape(unsigned char c) {
  static const char kHex[] = "0123456789abcdef";
  out += "\\u00";
  out += kHex[c >> 4];
  out += kHex[c & 15];
}

void JsonWriter::String(std::string_view utf8) {
  out += '"';
  if (utf8::find_invalid(utf8.begin(), utf8.end()) == utf8.end()) {
    Escaped(utf8);
  } else {
    // Broken sequences are replaced with U+FFFD instead of failing the save, so such a text does
    // not read back equal.
    std::string mended;
    utf8::replace_invalid(utf8.begin(), utf8.end(), std::back_inserter(mended));
    Escaped(mended);
  }
  out += '"';
}

void JsonWriter::String16(std::u16string_view text) {
  std::string utf8;
  try {
    utf8::utf16to8(text.begin(), text.end(), std::back_inserter(utf8));
  } catch (const utf8::exception&) {
    // A lone surrogate half cannot be written as UTF-8; it becomes U+FFFD, as a text file would.
    std::u16string mended(text);
    // A lead followed by a trail is a whole pair, and ++i steps over the trail so that it is not
    // taken for a lone half. D83D DE00 stays as it is, while D83D 0041 becomes FFFD 0041.
    for (size_t i = 0; i < mended.size(); ++i) {
      const char16_t u = mended[i];
      const bool lead = u >= 0xD800 && u <= 0xDBFF, trail = u >= 0xDC00 && u <= 0xDFFF;
      if (lead && i + 1 < mended.size() && mended[i + 1] >= 0xDC00 && mended[i + 1] <= 0xDFFF)
        ++i;
      else if (lead || trail)
        mended[i] = u'\uFFFD';
    }
    // The failed conversion may already have appended the text before the bad unit, which would
    // then appear twice.
    utf8.clear();
    utf8::utf16to8(mended.begin(), mended.end(), std::back_inserter(utf8));
  }
  String(utf8);
}

// Names go out unescaped, so they must be plain literals like those in Value. The numbers go
// through Real, so a NaN component becomes a string.
void JsonWriter::Components(std::initializer_list<std::pair<const char*, float>> parts) {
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

// v must point at a value of exactly the kind that type names, since the casts check nothing.
// depth is the level of the object or list holding the value.
void JsonWriter::Value(const TypeDesc& type, const void* v, int depth) {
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
      // A single unit that is half of a surrogate pair has no partner here, so it is written as
      // U+FFFD.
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
      // A list counts as a level of its own, even when empty: with maxDepth 128, a list directly
      // inside an object at level 128 fails.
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
      // A struct is held by value, so its class is the declared one and needs no tag.
      Object(*type.cls(), v, false, depth + 1);
      break;
    case TypeKind::SharedObject: {
      const ClassInfo* runtime = nullptr;
      const void* held = type.sharedGetRuntime(v, &runtime);
      if (!held) {
        out += "null";
        break;
      }
      // A null runtime with a held object means that its class is not registered, so its members
      // are unknown.
      if (!runtime)
        Fail("an object of a class derived from " + type.cls()->name +
             " that was never registered stands here; its own fields would be lost");
      // Compares addresses, which relies on there being one ClassInfo per class.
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
      Fail(std::string(detail::UnsavableKind(type.kind)) + " (" + type.name +
           ") cannot be saved; mark the member ignored");
  }
}

}  // namespace engine
