/*
 * Holds the parts of event delivery that need no template: the log line for a throwing handler and
 * the synthetic press and release.
 */
#include "Engine/UI/ExecuteEvents.h"

#include <typeindex>

#include "Engine/Core/ClassInfo.h"
#include "Engine/Core/Log.h"

namespace engine {

void ExecuteEvents::ReportFailure(const Component* handler, const char* what) {
  // Dereferencing inside typeid gives the handler's actual class, not Component; an unregistered
  // class falls back to the raw typeid name.
  const ClassInfo* cls = TypeRegistry::Find(std::type_index(typeid(*handler)));
  Log::Error(std::string("a pointer event handler of ") + (cls ? cls->name : typeid(*handler).name()) + " on '" +
             handler->gameObject()->path() + "' failed: " + what);
}

bool ExecuteEvents::SendPointerDown(GameObject* target, PointerEventData& data) {
  return Execute<IPointerDownHandler>(target, &IPointerDownHandler::OnPointerDown, data);
}

bool ExecuteEvents::SendPointerUp(GameObject* target, PointerEventData& data) {
  return Execute<IPointerUpHandler>(target, &IPointerUpHandler::OnPointerUp, data);
}

}  // namespace engine
