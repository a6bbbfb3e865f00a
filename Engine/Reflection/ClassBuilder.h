/*
 * Describes C++ types at run time so that generic code can handle values through void pointers.
 * TypeOf picks a kind for a type at compile time and fills in the matching accessors. ClassOf
 * makes one record per reflected class and runs its Reflect with a ClassBuilder, which adds
 * fields, properties and methods, each field asking TypeOf for its type. Both build on first use
 * and return the same object from then on, so pointers to them can be kept.
 */
#pragma once
// Reflection: every component and data class declares its fields once,
//
//   class Cat {
//    public:
//     std::string catKey;
//     CatState state() const;
//     static void Reflect(engine::ClassBuilder<Cat>& b) {
//       b.Field("catKey", &Cat::catKey).Property("state", &Cat::state);
//     }
//   };
//   ENGINE_REGISTER(Cat)            // in Cat.cpp, at global scope
//
// and a derived class names its base first: b.Base<Item>().Field("speedMul", ...); a component
// that needs another on its object says so with b.Requires<engine::TextLabel>().
// Fields are listed in declaration order with their names exactly as files spell them; a C++
// keyword gets a trailing underscore in code and keeps its name here ("template").
// That one declaration serves content loading, instantiation (copy and reference remapping) and
// the JSON save serializer. Enumerations declare their member names with ENGINE_ENUM.

#include <cxxabi.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/ClassInfo.h"
#include "Engine/Core/Color.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/RequiredComponents.h"

namespace engine {

class Component;
class GameObject;
template <class T>
class ClassBuilder;

// Member names of an enumeration, for content and messages; numbers always work.
template <class E>
struct EnumReflection {
  // An enumeration without ENGINE_ENUM ends up here, with no names to look up.
  static std::vector<std::pair<std::string, int64_t>> Members() { return {}; }
  static constexpr bool flags = false;
};

template <class T>
const ClassInfo& ClassOf();
template <class T>
const TypeDesc& TypeOf();

namespace detail {

std::string ShortTypeName(const std::type_info& info);

// T must be complete where this is first asked. A derived class that merely inherits a base's
// Reflect taking ClassBuilder<Base> does not match, because ClassBuilder<Derived> is an unrelated
// type; it needs a Reflect of its own.
template <class T>
concept Reflected = requires(ClassBuilder<T>& b) {
  T::Reflect(b);
};

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {
  using Element = E;
};
template <class T>
struct IsShared : std::false_type {};
template <class C>
struct IsShared<std::shared_ptr<C>> : std::true_type {
  using Element = C;
};
template <class T>
struct IsHandle : std::false_type {};
template <class C>
struct IsHandle<Handle<C>> : std::true_type {
  using Element = C;
};

// Assigns over a live T and constructs nothing, so dst must already hold one. For a shared_ptr
// this shares the pointee instead of cloning it.
template <class T>
void CopyValue(void* dst, const void* src) {
  *static_cast<T*>(dst) = *static_cast<const T*>(src);
}

// The first matching branch wins, and types are compared exactly: a short field is not widened to
// Int32 and, unless ValueKindOf covers it, keeps the kind a new TypeDesc has.
template <class T>
TypeDesc MakeTypeDesc() {
  TypeDesc d;
  d.name = ShortTypeName(typeid(T));
  // Types without copy assignment get no copy function from here.
  if constexpr (std::is_copy_assignable_v<T>) d.copy = &CopyValue<T>;
  using std::is_same_v;
  if constexpr (is_same_v<T, bool>)
    d.kind = TypeKind::Bool;
  else if constexpr (is_same_v<T, char16_t>)
    d.kind = TypeKind::Char16;
  else if constexpr (is_same_v<T, int32_t>)
    d.kind = TypeKind::Int32;
  else if constexpr (is_same_v<T, uint32_t>)
    d.kind = TypeKind::UInt32;
  else if constexpr (is_same_v<T, int64_t>)
    d.kind = TypeKind::Int64;
  else if constexpr (is_same_v<T, uint64_t>)
    d.kind = TypeKind::UInt64;
  else if constexpr (is_same_v<T, float>)
    d.kind = TypeKind::Float;
  else if constexpr (is_same_v<T, double>)
    d.kind = TypeKind::Double;
  else if constexpr (is_same_v<T, std::string>)
    d.kind = TypeKind::String;
  else if constexpr (is_same_v<T, std::u16string>)
    d.kind = TypeKind::U16String;
  else if constexpr (requires { ValueKindOf<T>::kind; })
    d.kind = ValueKindOf<T>::kind;  // a big integer (see TypeDesc.h)
  else if constexpr (is_same_v<T, glm::vec2>)
    d.kind = TypeKind::Vec2;
  else if constexpr (is_same_v<T, glm::vec3>)
    d.kind = TypeKind::Vec3;
  else if constexpr (is_same_v<T, glm::vec4>)
    d.kind = TypeKind::Vec4;
  else if constexpr (is_same_v<T, glm::quat>)
    d.kind = TypeKind::Quat;
  else if constexpr (is_same_v<T, glm::ivec2>)
    d.kind = TypeKind::IVec2;
  else if constexpr (is_same_v<T, Color>)
    d.kind = TypeKind::Color;
  else if constexpr (std::is_enum_v<T>) {
    d.kind = TypeKind::Enum;
    d.enumMembers = EnumReflection<T>::Members();
    d.enumIsFlags = EnumReflection<T>::flags;
    d.enumGet = [](const void* v) { return static_cast<int64_t>(*static_cast<const T*>(v)); };
    // The number is not checked against the members. With a fixed underlying type it wraps to that
    // type: 300 stored in an enumeration over uint8_t becomes 44.
    d.enumSet = [](void* v, int64_t x) { *static_cast<T*>(v) = static_cast<T>(x); };
  } else if constexpr (IsVector<T>::value) {
    using E = typename IsVector<T>::Element;
    d.kind = TypeKind::List;
    d.element = [] { return &TypeOf<E>(); };
    d.listSize = [](const void* v) { return static_cast<const T*>(v)->size(); };
    // There is no bounds check: i must be below listSize. The returned address is that of the
    // element itself, which is why std::vector<bool> cannot be a list here.
    d.listAt = [](void* v, size_t i) -> void* { return &(*static_cast<T*>(v))[i]; };
    // Adds a default-constructed element and returns it for filling. Growth may move the storage,
    // so element pointers taken earlier must not be used afterwards.
    d.listAppend = [](void* v) -> void* { return &static_cast<T*>(v)->emplace_back(); };
    d.listClear = [](void* v) { static_cast<T*>(v)->clear(); };
  } else if constexpr (IsHandle<T>::value) {
    using C = typename IsHandle<T>::Element;
    d.kind = TypeKind::Handle;
    d.handleToGameObject = std::is_same_v<C, GameObject>;
    // Fetched only when called: a class may hold a handle to itself, and asking ClassOf at this
    // point would re-enter its initialiser while Reflect is still running. An incomplete C counts
    // as not reflected and leaves cls unset.
    if constexpr (Reflected<C>) d.cls = [] { return &ClassOf<C>(); };
    d.handleGet = [](const void* v) -> Object* { return static_cast<const T*>(v)->get(); };
    // Null clears the handle. An object of another kind throws before the assignment, so the old
    // reference survives a failed set.
    d.handleSet = [](void* v, Object* o) {
      if (!o) {
        *static_cast<T*>(v) = T();
        return;
      }
      auto* target = dynamic_cast<C*>(o);
      if (!target)
        throw ContentError("a reference points to an object of the wrong kind (expected " + ShortTypeName(typeid(C)) +
                           ")");
      *static_cast<T*>(v) = T(target);
    };
  } else if constexpr (IsShared<T>::value) {
    using C = typename IsShared<T>::Element;
    // Tested before Reflected, so a reflected asset is referred to as an asset and not created in
    // place like a SharedObject.
    if constexpr (std::is_base_of_v<Asset, C>) {
      d.kind = TypeKind::AssetRef;
      if constexpr (Reflected<C>) d.cls = [] { return &ClassOf<C>(); };
      d.assetGet = [](const void* v) -> Asset* { return static_cast<const T*>(v)->get(); };
      d.assetSet = [](void* v, const std::shared_ptr<Asset>& a) {
        if (!a) {
          static_cast<T*>(v)->reset();
          return;
        }
        // The cast pointer shares ownership with the one passed in, so the asset stays alive while
        // the field holds it.
        auto typed = std::dynamic_pointer_cast<C>(a);
        if (!typed) throw ContentError("asset '" + a->name() + "' is not a " + ShortTypeName(typeid(C)));
        *static_cast<T*>(v) = typed;
      };
    } else if constexpr (Reflected<C>) {
      d.kind = TypeKind::SharedObject;
      d.cls = [] { return &ClassOf<C>(); };
      d.sharedGet = [](const void* v) -> void* { return static_cast<const T*>(v)->get(); };
      // Gives the registered class of the actual object, falling back to the declared class C when
      // the actual one is not registered; null for an empty pointer.
      d.sharedClass = [](const void* v) -> const ClassInfo* {
        const C* p = static_cast<const T*>(v)->get();
        if (!p) return nullptr;
        if constexpr (std::is_polymorphic_v<C>) {
          if (const ClassInfo* c = TypeRegistry::Find(std::type_index(typeid(*p)))) return c;
        }
        return &ClassOf<C>();
      };
      // Makes an object of class c, which may derive from C, and stores it as a C. The function
      // returns the address of the full object, so the caller must fill it through c and not
      // through C's record.
      d.sharedCreate = [](void* v, const ClassInfo* c) -> void* {
        void* raw = c->create ? c->create() : nullptr;
        // Abstract classes and those without a default constructor have no create function and end
        // here.
        if (!raw) throw ContentError("cannot create an object of class " + c->name);
        // With several bases the C part may start at another address than raw, so the pointer is
        // adjusted along the reflected bases.
        auto* typed = static_cast<C*>(c->UpcastTo(raw, &ClassOf<C>()));
        // The deleter keeps raw and the destroy function of its own class, so the whole object is
        // deleted properly even when C has no virtual destructor.
        auto destroy = c->destroy;
        *static_cast<T*>(v) = std::shared_ptr<C>(typed, [destroy, raw](C*) { destroy(raw); });
        return raw;
      };
      d.sharedReset = [](void* v) { static_cast<T*>(v)->reset(); };
      // Returns the object together with the class its address fits. For a derived object of a
      // registered class that is the start of the full object; for an unregistered one *cls is
      // null although the pointer is not, so callers must look at both.
      d.sharedGetRuntime = [](const void* v, const ClassInfo** cls) -> void* {
        C* p = static_cast<const T*>(v)->get();
        *cls = p ? &ClassOf<C>() : nullptr;
        if (!p) return nullptr;
        if constexpr (std::is_polymorphic_v<C>) {
          if (typeid(*p) != typeid(C)) {
            *cls = TypeRegistry::Find(std::type_index(typeid(*p)));
            // A dynamic_cast to void* yields the start of the most derived object, the address
            // that the fields of *cls are reached from.
            if (*cls) return dynamic_cast<void*>(p);
          }
        }
        return p;
      };
    }
  } else if constexpr (Reflected<T>) {
    // Held by value, so its fields lie inside the owner and there is no null state.
    d.kind = TypeKind::Struct;
    d.cls = [] { return &ClassOf<T>(); };
  }
  return d;
}

}  // namespace detail

template <class T>
const TypeDesc& TypeOf() {
  // Built once, on the first call; fields and properties keep its address.
  static const TypeDesc desc = detail::MakeTypeDesc<T>();
  return desc;
}

template <class T>
class ClassBuilder {
 public:
  explicit ClassBuilder(ClassInfo& info) : info_(info) {}

  // Names the reflected base class; call first.
  template <class B>
  ClassBuilder& Base() {
    static_assert(std::is_base_of_v<B, T>);
    // Builds the base's record first if it does not exist yet.
    info_.base = &ClassOf<B>();
    // The step through T* lets the compiler shift the address when B is not the first base; a
    // direct cast from void* to B* would point at the wrong part.
    info_.upcast = [](void* p) -> void* { return static_cast<B*>(static_cast<T*>(p)); };
    return *this;
  }

  template <class M>
  ClassBuilder& Field(const char* name, M T::*member, uint32_t flags = kFieldNone) {
    FieldInfo f;
    f.name = name;
    f.type = &TypeOf<M>();
    f.flags = flags;
    // The object must be passed as the address of a T. A pointer to one of its bases, or to a
    // derived object not yet upcast, may be off by the base's offset.
    f.address = [member](void* object) -> void* { return &(static_cast<T*>(object)->*member); };
    info_.fields.push_back(std::move(f));
    return *this;
  }

  // A field that content may set but saves never write.
  template <class M>
  ClassBuilder& Private(const char* name, M T::*member, uint32_t flags = kFieldNone) {
    return Field(name, member, flags | kNonPublic);
  }

  // A getter that returns const std::string& is described as plain std::string, because decay
  // drops the reference and the const.
  template <class R>
  ClassBuilder& Property(const char* name, R (T::*getter)() const, uint32_t flags = kFieldNone) {
    return AddProperty<std::decay_t<R>>(
        name, [getter](void* o) { return (static_cast<const T*>(o)->*getter)(); }, flags);
  }
  // Taken for getters that are not const, so reading such a property may change the object.
  template <class R>
  ClassBuilder& Property(const char* name, R (T::*getter)(), uint32_t flags = kFieldNone) {
    return AddProperty<std::decay_t<R>>(
        name, [getter](void* o) { return (static_cast<T*>(o)->*getter)(); }, flags);
  }

  // Another component this one needs on its object (see Engine/Core/RequiredComponents.h).
  template <class P>
  ClassBuilder& Requires() {
    // The names are passed as functions because this runs inside ClassOf<T>'s own initialiser,
    // which must not be entered again before it ends.
    RequiredComponents::Declare<T, P>([] { return ClassOf<T>().name; }, [] { return ClassOf<P>().name; });
    return *this;
  }

  // A parameterless method that templates may bind by name (button listeners).
  ClassBuilder& Method(const char* name, void (T::*method)()) {
    // Stored behind a void pointer like the fields, so the caller must pass the address of a T.
    info_.methods.push_back({name, [method](void* o) { (static_cast<T*>(o)->*method)(); }});
    return *this;
  }

  // Runs after the JSON reader has filled an instance.
  ClassBuilder& AfterRead(void (T::*method)()) {
    // There is one slot per class, so a second call replaces the first method.
    info_.afterRead = [method](void* o) { (static_cast<T*>(o)->*method)(); };
    return *this;
  }

  ClassBuilder& Name(const char* name) {
    // Replaces the short C++ name set by ClassOf. Registration comes after Reflect has run, so the
    // registry is handed the final name.
    info_.name = name;
    return *this;
  }

 private:
  template <class V, class Get>
  ClassBuilder& AddProperty(const char* name, Get get, uint32_t flags) {
    PropertyInfo p;
    p.name = name;
    p.type = &TypeOf<V>();
    p.flags = flags;
    // The value is a local copy that ends with this call; a sink must copy whatever it wants to
    // keep and not store the pointer.
    p.read = [get](void* o, const std::function<void(const void*)>& sink) {
      V value = get(o);
      sink(&value);
    };
    info_.properties.push_back(std::move(p));
    return *this;
  }
  ClassInfo& info_;
};

// Makes the record on the first call and never frees it, so it stays usable during static
// destruction at exit. Reflect runs inside the initialiser of the static, so nothing called from
// it may ask for ClassOf of the same class directly; Base pulls in another class's record, which
// is fine as inheritance has no cycles.
template <class T>
const ClassInfo& ClassOf() {
  static ClassInfo* info = [] {
    auto* ci = new ClassInfo;
    ci->name = detail::ShortTypeName(typeid(T));
    ci->type = std::type_index(typeid(T));
    // Other classes can still be described and serve as bases, but have no create function.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
      ci->create = []() -> void* { return new T(); };
    }
    // Deletes as exactly T, so p must be the pointer that create returned and not one upcast to a
    // base.
    ci->destroy = [](void* p) { delete static_cast<T*>(p); };
    ci->isComponent = std::is_base_of_v<Component, T>;
    ci->isAsset = std::is_base_of_v<Asset, T>;
    ClassBuilder<T> builder(*ci);
    T::Reflect(builder);
    return ci;
  }();
  return *info;
}

namespace detail {
// The constructor runs while the static objects of the registering source file are initialised,
// which also builds the class's record and those of its reflected bases. If the linker leaves that
// object file out, the class is not registered.
template <class T>
struct Registrar {
  Registrar() { TypeRegistry::Register(&ClassOf<T>()); }
};
}  // namespace detail

}  // namespace engine

// Two steps are needed because ## does not expand its operands: pasted directly, the word
// __COUNTER__ itself would end up in the name, and two registrations in one source file would
// clash.
#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers a reflected class by name (for content "$type" and type tags). Global scope.
#define ENGINE_REGISTER(Type) \
  static const ::engine::detail::Registrar<Type> ENGINE_CONCAT(engine_registrar_, __COUNTER__);

// Member names of an enumeration. Global scope:
//   ENGINE_ENUM(CatState, true, {"None", 0}, {"Tired", 1}, {"Hungry", 2})
#define ENGINE_ENUM(Type, IsFlags, ...)                                                     \
  template <>                                                                               \
  struct engine::EnumReflection<Type> {                                                     \
    static std::vector<std::pair<std::string, int64_t>> Members() { return {__VA_ARGS__}; } \
    [[maybe_unused]] static constexpr bool flags = IsFlags;                                 \
  };
