#pragma once
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "Engine/Core/TypeDesc.h"

namespace engine {

enum FieldFlags : uint32_t {
  kFieldNone = 0,
  kNonPublic = 1u << 0,   // set from content, never written to saves
  kJsonIgnore = 1u << 1,  // left out of saves
};

struct FieldInfo {
  std::string name;
  const TypeDesc* type = nullptr;
  uint32_t flags = kFieldNone;
  std::function<void*(void* object)> address;
  bool nonPublic() const { return flags & kNonPublic; }
  bool jsonIgnore() const { return flags & kJsonIgnore; }
};

// A readable property: computed on each read. The sink gets a pointer to a value of `type`
// that lives only during the call.
struct PropertyInfo {
  std::string name;
  const TypeDesc* type = nullptr;
  uint32_t flags = kFieldNone;
  std::function<void(void* object, const std::function<void(const void* value)>& sink)> read;
  bool jsonIgnore() const { return flags & kJsonIgnore; }
};

struct MethodInfo {
  std::string name;
  std::function<void(void* object)> invoke;
};

// One reflected class: fields in declaration order (own class only; see base), readable
// properties, parameterless methods callable by name (button listeners bound in templates),
// an after-reading hook, and how to create and upcast an instance.
class ClassInfo {
 public:
  std::string name;
  std::type_index type = typeid(void);
  const ClassInfo* base = nullptr;
  void* (*upcast)(void*) = nullptr;  // this class's pointer to its base's pointer
  void* (*create)() = nullptr;       // new instance, nullptr when not default-constructible
  void (*destroy)(void*) = nullptr;
  bool isComponent = false;
  bool isAsset = false;

  std::vector<FieldInfo> fields;
  std::vector<PropertyInfo> properties;
  std::vector<MethodInfo> methods;
  std::function<void(void* object)> afterRead;

  bool IsA(const ClassInfo* other) const;
  // Pointer to the part of `object` (an instance of this class) that is `target` (a base).
  void* UpcastTo(void* object, const ClassInfo* target) const;
  // Field by exact name, own class first, then bases. Methods are looked up where listeners are
  // bound (PersistentCall), which also needs the class that declares the method.
  const FieldInfo* FindField(const std::string& fieldName) const;
};

// Looks a class up by its registered name or by its C++ type.
class TypeRegistry {
 public:
  static void Register(const ClassInfo* info);
  static const ClassInfo* Find(const std::string& name);
  static const ClassInfo* Find(std::type_index type);
  static const std::vector<const ClassInfo*>& All();
};

}  // namespace engine
