#include "Engine/Content/ContentReader.h"

#include <utf8.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/FieldWalk.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {
namespace {

bool ParseInteger(const std::string& text, int64_t& out) {
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

bool ParseDouble(const std::string& text, double& out) {
  if (text == "NaN") return out = std::numeric_limits<double>::quiet_NaN(), true;
  if (text == "Infinity") return out = std::numeric_limits<double>::infinity(), true;
  if (text == "-Infinity") return out = -std::numeric_limits<double>::infinity(), true;
  auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && p == text.data() + text.size();
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

void ContentReader::Fail(const std::string& where, const std::string& what) const {
  throw ContentError(file_ + ": " + where + ": " + what);
}

void ContentReader::ReadObject(const ClassInfo& cls, void* object, JsonValue json, const std::string& where,
                               std::initializer_list<std::string_view> reserved) {
  if (!json.isObject()) Fail(where, std::string("expected an object, found ") + JsonValue::TypeName(json.type()));
  for (JsonValue member : json) {
    bool skip = false;
    for (auto r : reserved)
      if (member.key() == r) skip = true;
    if (skip) continue;
    const FieldInfo* field = cls.FindField(member.key());
    const std::string fieldWhere = where + "." + member.key();
    if (!field) Fail(fieldWhere, "no such field in " + cls.name);
    // The field lives in the class that declares it; walk the upcasts to reach it.
    void* owner = object;
    for (const ClassInfo* c = &cls; c; c = c->base) {
      bool here = false;
      for (const auto& f : c->fields)
        if (&f == field) here = true;
      if (here) break;
      owner = c->upcast ? c->upcast(owner) : owner;
    }
    ReadValue(*field->type, field->address(owner), member, fieldWhere);
  }
}

void ContentReader::ReadValue(const TypeDesc& type, void* value, JsonValue json, const std::string& where) {
  auto expect = [&](bool ok, const char* what) {
    if (!ok) Fail(where, std::string("expected ") + what + ", found " + JsonValue::TypeName(json.type()));
  };
  auto integer = [&](int64_t min, int64_t max) -> int64_t {
    expect(json.isNumber(), "an integer");
    int64_t v = 0;
    if (!ParseInteger(json.text(), v) || v < min || v > max)
      Fail(where, "'" + json.text() + "' is not an integer in range");
    return v;
  };
  auto real = [&]() -> double {
    expect(json.isNumber() || json.isString(), "a number");
    double v = 0;
    if (!ParseDouble(json.text(), v)) Fail(where, "'" + json.text() + "' is not a number");
    return v;
  };
  auto floats = [&](float* out, size_t n) {
    expect(json.isArray() && json.size() == n, (std::to_string(n) + " numbers").c_str());
    size_t i = 0;
    for (JsonValue e : json) {
      double v = 0;
      if (!e.isNumber() || !ParseDouble(e.text(), v)) Fail(where, "expected numbers");
      out[i++] = static_cast<float>(v);
    }
  };

  switch (type.kind) {
    case TypeKind::Bool:
      expect(json.isBool(), "true or false");
      *static_cast<bool*>(value) = json.boolean();
      break;
    case TypeKind::Int32:
      *static_cast<int32_t*>(value) = static_cast<int32_t>(integer(INT32_MIN, INT32_MAX));
      break;
    case TypeKind::UInt32:
      *static_cast<uint32_t*>(value) = static_cast<uint32_t>(integer(0, UINT32_MAX));
      break;
    case TypeKind::Int64:
      *static_cast<int64_t*>(value) = integer(INT64_MIN, INT64_MAX);
      break;
    case TypeKind::UInt64: {
      expect(json.isNumber(), "an integer");
      uint64_t v = 0;
      const auto& t = json.text();
      auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
      if (ec != std::errc() || p != t.data() + t.size()) Fail(where, "'" + t + "' is not an unsigned integer in range");
      *static_cast<uint64_t*>(value) = v;
      break;
    }
    case TypeKind::Float:
      *static_cast<float*>(value) = static_cast<float>(real());
      break;
    case TypeKind::Double:
      *static_cast<double*>(value) = real();
      break;
    case TypeKind::String:
      expect(json.isString(), "a string");
      *static_cast<std::string*>(value) = json.text();
      break;
    case TypeKind::U16String:
      expect(json.isString(), "a string");
      try {
        *static_cast<std::u16string*>(value) = utf8::utf8to16(json.text());
      } catch (const std::exception&) {
        Fail(where, "the text is not valid UTF-8");
      }
      break;
    case TypeKind::Char16: {
      expect(json.isString(), "a one-character string");
      std::u16string s;
      try {
        s = utf8::utf8to16(json.text());
      } catch (const std::exception&) {
        Fail(where, "the text is not valid UTF-8");
      }
      if (s.size() != 1) Fail(where, "expected exactly one character");
      *static_cast<char16_t*>(value) = s[0];
      break;
    }
    case TypeKind::BigInt:
      expect(json.isNumber() || json.isString(), "an integer");
      if (!ParseBigInteger(json.text(), *static_cast<BigInteger*>(value)))
        Fail(where, "'" + json.text() + "' is not an integer");
      break;
    case TypeKind::Enum: {
      if (json.isNumber()) {
        type.enumSet(value, integer(INT32_MIN, INT32_MAX));
        break;
      }
      expect(json.isString(), "a member name or number");
      int64_t bits = 0;
      size_t start = 0;
      const std::string& t = json.text();
      while (start <= t.size()) {
        size_t end = t.find('|', start);
        std::string part = t.substr(start, end == std::string::npos ? std::string::npos : end - start);
        bool found = false;
        for (const auto& [name, v] : type.enumMembers)
          if (name == part) bits |= v, found = true;
        if (!found) Fail(where, "'" + part + "' is not a member of " + type.name);
        if (end == std::string::npos) break;
        start = end + 1;
      }
      type.enumSet(value, bits);
      break;
    }
    case TypeKind::Vec2:
      floats(&static_cast<glm::vec2*>(value)->x, 2);
      break;
    case TypeKind::Vec3:
      floats(&static_cast<glm::vec3*>(value)->x, 3);
      break;
    case TypeKind::Vec4:
      floats(&static_cast<glm::vec4*>(value)->x, 4);
      break;
    case TypeKind::IVec2: {
      expect(json.isArray() && json.size() == 2, "2 integers");
      auto* v = static_cast<glm::ivec2*>(value);
      for (int i = 0; i < 2; ++i) {
        int64_t x = 0;
        if (!json[i].isNumber() || !ParseInteger(json[i].text(), x)) Fail(where, "expected integers");
        (*v)[i] = static_cast<int>(x);
      }
      break;
    }
    case TypeKind::Quat: {
      // [x, y, z] are Euler angles in degrees; [x, y, z, w] a rotation as it stands.
      expect(json.isArray() && (json.size() == 3 || json.size() == 4), "3 Euler angles or 4 numbers");
      float f[4] = {0, 0, 0, 1};
      floats(f, json.size());
      *static_cast<glm::quat*>(value) =
          json.size() == 3 ? Transform::Euler({f[0], f[1], f[2]}) : glm::quat(f[3], f[0], f[1], f[2]);
      break;
    }
    case TypeKind::Color: {
      auto* c = static_cast<Color*>(value);
      if (json.isString()) {
        const std::string& t = json.text();
        if ((t.size() != 7 && t.size() != 9) || t[0] != '#') Fail(where, "expected #RRGGBB or #RRGGBBAA");
        float ch[4] = {1, 1, 1, 1};
        for (size_t i = 0; i + 1 < t.size(); i += 2) {
          int hi = HexDigit(t[i + 1]), lo = HexDigit(t[i + 2]);
          if (hi < 0 || lo < 0) Fail(where, "expected hexadecimal digits");
          ch[i / 2] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        *c = Color(ch[0], ch[1], ch[2], ch[3]);
      } else {
        expect(json.isArray() && (json.size() == 3 || json.size() == 4), "[r, g, b, a] or #RRGGBBAA");
        float f[4] = {0, 0, 0, 1};
        floats(f, json.size());
        *c = Color(f[0], f[1], f[2], f[3]);
      }
      break;
    }
    case TypeKind::List: {
      expect(json.isArray(), "an array");
      type.listClear(value);
      // Make every element first: references recorded below must not move afterwards.
      for (size_t i = 0; i < json.size(); ++i) type.listAppend(value);
      size_t i = 0;
      for (JsonValue e : json) {
        ReadValue(*type.element(), type.listAt(value, i), e, where + "[" + std::to_string(i) + "]");
        ++i;
      }
      break;
    }
    case TypeKind::Struct:
      ReadObject(*type.cls(), value, json, where);
      break;
    case TypeKind::SharedObject: {
      if (json.isNull()) {
        type.sharedReset(value);
        break;
      }
      expect(json.isObject(), "an object or null");
      const ClassInfo* declared = type.cls();
      const ClassInfo* cls = declared;
      if (JsonValue t = json.Find("$type"); t.valid()) {
        cls = t.isString() ? TypeRegistry::Find(t.text()) : nullptr;
        if (!cls || !cls->IsA(declared)) Fail(where, "'" + t.text() + "' is not a kind of " + declared->name);
      }
      void* raw = type.sharedCreate(value, cls);
      ReadObject(*cls, raw, json, where, {"$type"});
      break;
    }
    case TypeKind::Handle:
      if (json.isNull()) {
        type.handleSet(value, nullptr);
        break;
      }
      expect(json.isString(), "a reference path or null");
      refs_.push_back({&type, value, json.text(), where});
      break;
    case TypeKind::AssetRef: {
      if (json.isNull()) {
        type.assetSet(value, nullptr);
        break;
      }
      expect(json.isString(), "an asset key or null");
      std::shared_ptr<Asset> asset;
      try {
        asset = AssetDatabase::Get().LoadByKey(json.text());
      } catch (const ContentError& e) {
        Fail(where, std::string("asset '") + json.text() + "' could not be loaded: " + e.what());
      }
      if (!asset) Fail(where, "no asset has the key '" + json.text() + "'");
      try {
        type.assetSet(value, asset);
      } catch (const ContentError& e) {
        Fail(where, e.what());
      }
      break;
    }
    case TypeKind::Opaque:
      Fail(where, "this field cannot be set from content");
  }
}

void ContentReader::ResolveReferences(GameObject* root, Scene* scene) {
  for (const auto& ref : refs_) {
    std::string path = ref.path;
    std::string componentClass;
    if (auto hash = path.find('#'); hash != std::string::npos) {
      componentClass = path.substr(hash + 1);
      path = path.substr(0, hash);
    }
    GameObject* object = nullptr;
    if (root) {
      object = root->Find(path);
    } else if (scene) {
      const auto slash = path.find('/');
      GameObject* top = scene->FindRoot(path.substr(0, slash));
      object = top && slash != std::string::npos ? top->Find(path.substr(slash + 1)) : top;
    }
    if (!object) Fail(ref.where, "'" + ref.path + "' names no object");
    Object* target = object;
    if (!ref.type->handleToGameObject || !componentClass.empty()) {
      const ClassInfo* cls = componentClass.empty() ? (ref.type->cls ? ref.type->cls() : nullptr)
                                                    : TypeRegistry::Find(componentClass);
      if (!cls) Fail(ref.where, "unknown component class in '" + ref.path + "'");
      target = nullptr;
      for (const auto& c : object->components()) {
        const ClassInfo* actual = TypeRegistry::Find(std::type_index(typeid(*c)));
        if (actual && actual->IsA(cls)) {
          target = c.get();
          break;
        }
      }
      if (!target) Fail(ref.where, "'" + ref.path + "' has no " + cls->name);
    }
    try {
      ref.type->handleSet(ref.address, target);
    } catch (const ContentError& e) {
      Fail(ref.where, e.what());
    }
  }
  refs_.clear();
}

}  // namespace engine
