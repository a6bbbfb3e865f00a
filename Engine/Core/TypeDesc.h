#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class ClassInfo;
class Object;
class Asset;

enum class TypeKind {
  Bool,
  Int32,
  UInt32,
  Int64,
  UInt64,
  Float,
  Double,
  String,     // std::string, UTF-8
  U16String,  // std::u16string: the game's texts
  Char16,     // char16_t: one typed character
  BigInt,     // engine::BigInteger
  Enum,
  Vec2,
  Vec3,
  Vec4,
  Quat,
  IVec2,
  Color,
  List,          // std::vector<E>
  Struct,        // a reflected class held by value
  SharedObject,  // std::shared_ptr<C> of a reflected plain class; may hold a derived class
  Handle,        // engine::Handle<C>: a scene object or component
  AssetRef,      // std::shared_ptr<A>, A an engine::Asset: referenced by key in content
  Opaque,        // anything else: copied on instantiation, never read from or written to files
};

// The kind of a value type that the class builder learns from the type's own header instead of
// including that header itself: a heavy header (the big integers') then reaches only the files
// that use the type. Such a header specialises this with `static constexpr TypeKind kind`.
template <class T>
struct ValueKindOf {};

// What the reflection knows about a value type: enough to read it from content, copy it when
// instantiating, remap references, and serialise it.
struct TypeDesc {
  TypeKind kind = TypeKind::Opaque;
  std::string name;

  // Every kind: dst = src.
  void (*copy)(void* dst, const void* src) = nullptr;

  // Enum: members by name; integer access to the value.
  std::vector<std::pair<std::string, int64_t>> enumMembers;
  bool enumIsFlags = false;
  int64_t (*enumGet)(const void*) = nullptr;
  void (*enumSet)(void*, int64_t) = nullptr;

  // List.
  const TypeDesc* (*element)() = nullptr;
  size_t (*listSize)(const void*) = nullptr;
  void* (*listAt)(void*, size_t) = nullptr;
  void* (*listAppend)(void*) = nullptr;  // appends a default element and returns it
  void (*listClear)(void*) = nullptr;

  // Struct, SharedObject, Handle, AssetRef: the declared class.
  const ClassInfo* (*cls)() = nullptr;

  // SharedObject: the held object (nullptr when none) and its runtime class; replacing the
  // held object with a new default one of class `c` (which must derive from the declared one).
  void* (*sharedGet)(const void*) = nullptr;
  const ClassInfo* (*sharedClass)(const void*) = nullptr;
  void* (*sharedCreate)(void*, const ClassInfo* c) = nullptr;
  void (*sharedReset)(void*) = nullptr;
  // SharedObject: the held object as a pointer to its runtime class, so that class's own fields
  // can be reached, with that class in `cls`; nullptr when none. A derived class that was never
  // registered gives `cls` nullptr (and the declared class's pointer).
  void* (*sharedGetRuntime)(const void*, const ClassInfo** cls) = nullptr;

  // Handle: its target as an Object (nullptr when empty) and assignment from an Object
  // (nullptr clears; a target of the wrong class throws).
  Object* (*handleGet)(const void*) = nullptr;
  void (*handleSet)(void*, Object*) = nullptr;
  bool handleToGameObject = false;

  // AssetRef: the held asset and assignment (a wrong class throws).
  Asset* (*assetGet)(const void*) = nullptr;
  void (*assetSet)(void*, const std::shared_ptr<Asset>&) = nullptr;
};

}  // namespace engine
