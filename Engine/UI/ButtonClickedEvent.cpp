/*
 * Runs and checks a button's bound calls; one that fails is logged and the ones after it still
 * run.
 */
#include "Engine/UI/ButtonClickedEvent.h"

#include "Engine/Core/Log.h"

namespace engine {

void ButtonClickedEvent::Invoke() {
  if (!persistentCalls.empty()) {
    // The loop walks a copy, since a listener that changes persistentCalls would invalidate
    // iterators into it.
    const std::vector<PersistentCall> bound = persistentCalls;
    for (const PersistentCall& call : bound)
      if (!call.Invoke()) Log::Error("a button's click skipped a bound listener: " + call.Problem());
  }
  UIEvent<>::Invoke();
}

std::vector<std::string> ButtonClickedEvent::Problems() const {
  std::vector<std::string> out;
  for (size_t i = 0; i < persistentCalls.size(); ++i)
    if (std::string p = persistentCalls[i].Problem(); !p.empty())
      out.push_back("onClick[" + std::to_string(i) + "]: " + p);
  return out;
}

}  // namespace engine
