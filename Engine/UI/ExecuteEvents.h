#pragma once
#include <array>
#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/EventHandlers.h"
#include "Engine/UI/PointerEventData.h"

namespace engine {

// Delivers one event to the handlers on an object, the way the event system does:
//   ExecuteEvents::Execute<IPointerDownHandler>(key, data, &IPointerDownHandler::OnPointerDown);
// Every enabled component of the object (active in the hierarchy) that implements the interface
// is called, in component order; the set is taken before the first call. A throw from a handler
// is logged at error level and the other handlers still run.
class ExecuteEvents {
 public:
  template <class H, class... A>
  static bool Execute(GameObject* target, void (H::*call)(A&...), A&... args);
  // The first object from `root` up the parent chain with a handler gets the event; returns it.
  template <class H, class... A>
  static GameObject* ExecuteHierarchy(GameObject* root, void (H::*call)(A&...), A&... args);
  // The first object from `root` up the parent chain with an enabled H, or nullptr.
  template <class H>
  static GameObject* GetEventHandler(GameObject* root);
  template <class H>
  static bool CanHandle(const GameObject* object);

  // A synthetic press or release for every handler on `target` (physical keys mirrored onto
  // on-screen keys). True when some handler took it.
  static bool SendPointerDown(GameObject* target, PointerEventData& data);
  static bool SendPointerUp(GameObject* target, PointerEventData& data);

 private:
  static void ReportFailure(const Component* handler, const char* what);
};

template <class H>
bool ExecuteEvents::CanHandle(const GameObject* object) {
  if (!object || !object->activeInHierarchy()) return false;
  for (const auto& c : object->components())
    if (c->alive() && c->isActiveAndEnabled() && dynamic_cast<H*>(c.get())) return true;
  return false;
}

template <class H>
GameObject* ExecuteEvents::GetEventHandler(GameObject* root) {
  for (Transform* t = root ? root->transform() : nullptr; t; t = t->parent())
    if (CanHandle<H>(t->gameObject())) return t->gameObject();
  return nullptr;
}

template <class H, class... A>
bool ExecuteEvents::Execute(GameObject* target, void (H::*call)(A&...), A&... args) {
  if (!target || !target->alive() || !target->activeInHierarchy()) return false;
  // Handlers may add or remove components; call the ones there when the event arrived.
  std::array<Handle<Component>, 16> fixed;
  std::vector<Handle<Component>> more;
  size_t count = 0;
  for (const auto& c : target->components()) {
    if (!c->alive() || !c->isActiveAndEnabled() || !dynamic_cast<H*>(c.get())) continue;
    if (count < fixed.size())
      fixed[count] = Handle<Component>(c.get());
    else
      more.emplace_back(c.get());
    ++count;
  }
  for (size_t i = 0; i < count; ++i) {
    Component* c = (i < fixed.size() ? fixed[i] : more[i - fixed.size()]).get();
    if (!c || !c->isActiveAndEnabled()) continue;
    try {
      (dynamic_cast<H*>(c)->*call)(args...);
    } catch (const std::exception& e) {
      ReportFailure(c, e.what());
    } catch (...) {
      ReportFailure(c, "unknown failure");
    }
  }
  return count > 0;
}

template <class H, class... A>
GameObject* ExecuteEvents::ExecuteHierarchy(GameObject* root, void (H::*call)(A&...), A&... args) {
  GameObject* handler = GetEventHandler<H>(root);
  if (handler) Execute<H>(handler, call, args...);
  return handler;
}

}  // namespace engine
