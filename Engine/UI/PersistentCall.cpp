/*
 * Turns a stored component handle and method name into a live call through reflection. Problem and
 * Invoke both go through Resolve, which repeats the lookup on each call, so no resolved pointer is
 * kept between calls. The named component is tried first, then the other live components of its
 * object.
 */
#include "Engine/UI/PersistentCall.h"

#include <typeindex>

#include "Engine/Core/GameObject.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {
namespace {

struct Bound {
  const MethodInfo* method = nullptr;
  void* self = nullptr;
};

// The method on `c`'s runtime class or one of its bases, with `c` as that class's pointer.
Bound FindOn(Component* c, const std::string& name) {
  const ClassInfo* cls = TypeRegistry::Find(std::type_index(typeid(*c)));
  if (!cls) return {};
  // Casting to void* gives the address of the complete object, which matches the runtime class
  // that typeid found, so UpcastTo starts from a consistent pair.
  void* raw = dynamic_cast<void*>(c);
  // The walk goes from derived to base, so a name declared in both resolves to the derived class's
  // entry.
  for (const ClassInfo* k = cls; k; k = k->base)
    for (const MethodInfo& m : k->methods)
      if (m.name == name) return {&m, cls->UpcastTo(raw, k)};
  return {};
}

Bound Resolve(const PersistentCall& call) {
  Component* target = call.target.get();
  if (!target) return {};
  if (Bound b = FindOn(target, call.method); b.method) return b;
  // "Panel" alone resolves to the object's transform: look at the object's other components.
  for (const auto& c : target->gameObject()->components())
    if (c->alive() && c.get() != target)
      if (Bound b = FindOn(c.get(), call.method); b.method) return b;
  return {};
}

}  // namespace

std::string PersistentCall::Problem() const {
  if (method.empty()) return "a bound listener names no method";
  Component* c = target.get();
  if (!c) return "the bound listener '" + method + "' has no target (missing or destroyed)";
  if (!Resolve(*this).method)
    return "no component on '" + c->gameObject()->path() + "' has a bindable method '" + method + "'";
  return {};
}

bool PersistentCall::Invoke() const {
  Bound b = Resolve(*this);
  if (!b.method) return false;
  b.method->invoke(b.self);
  return true;
}

void PersistentCall::Reflect(ClassBuilder<PersistentCall>& b) {
  b.Field("target", &PersistentCall::target).Field("method", &PersistentCall::method);
}

}  // namespace engine

ENGINE_REGISTER(engine::PersistentCall)
