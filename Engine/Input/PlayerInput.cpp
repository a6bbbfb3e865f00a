#include "Engine/Input/PlayerInput.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

void PlayerInput::ActionEvent::Raise(const CallbackContext& context, const PlayerInput& owner) {
  // Each subscriber guarded: one that throws leaves the others their callback.
  subscribers_.snapshot().Visit([&](const Handler& handler) {
    try {
      handler(context);
    } catch (const std::exception& e) {
      Log::Error(owner.where() + ": a callback of the action \"" + context.action->name + "\" failed: " + e.what());
    } catch (...) {
      Log::Error(owner.where() + ": a callback of the action \"" + context.action->name + "\" failed");
    }
    return false;
  });
}

InputActionMap* PlayerInput::currentActionMap() const {
  if (!hasCurrentMap_ || !actions) return nullptr;
  return actions->FindActionMap(currentMapName_);
}

void PlayerInput::SwitchCurrentActionMap(const std::string& mapName) {
  InputActionMap* next = actions ? actions->FindActionMap(mapName) : nullptr;
  if (!next) {
    Log::Error(where() + ": no action map named \"" + mapName + "\"; the current map stays");
    return;
  }
  InputActionMap* previous = currentActionMap();
  if (previous == next) return;
  if (previous) {
    // Its cancellations are reported while it is still the current map.
    previous->Disable(emit_);
    if (currentActionMap() != previous) return;  // a callback switched maps itself
  }
  currentMapName_ = mapName;
  hasCurrentMap_ = true;
  // Only a live, enabled player listens; a disabled one enables its map when it is enabled.
  if (isActiveAndEnabled()) next->Enable();
}

void PlayerInput::Awake() {
  emit_ = [this](const CallbackContext& context) { Emit(context); };
  if (!actions) {
    Log::Error(where() + " has no actions");
    return;
  }
  // Our own copy: the loaded asset is shared, the state of its actions must not be.
  actions = actions->Clone();
  // A map chosen before waking wins over the default.
  const std::string wanted = hasCurrentMap_ ? currentMapName_ : defaultActionMap;
  InputActionMap* first = nullptr;
  if (wanted.empty())
    first = actions->maps.empty() ? nullptr : &actions->maps.front();
  else
    first = actions->FindActionMap(wanted);
  if (!first) {
    Log::Error(where() + ": no action map named \"" + wanted + "\"");
    hasCurrentMap_ = false;
    return;
  }
  currentMapName_ = first->name;
  hasCurrentMap_ = true;
}

void PlayerInput::OnEnable() {
  if (InputActionMap* map = currentActionMap()) map->Enable();
  if (!hook_.connected()) hook_ = World::current().AddHook(FrameSlot::PlayerInput, {this, &PlayerInput::ProcessFrame});
}

void PlayerInput::OnDisable() {
  hook_.reset();
  // Quitting with a key held reports nothing: the listeners may already be gone.
  if (InputActionMap* map = currentActionMap())
    map->Disable(World::current().tearingDown() ? InputAction::Emit() : emit_);
}

void PlayerInput::OnDestroy() {
  hook_.reset();
}

void PlayerInput::ProcessFrame() {
  const auto& events = InputState::buttonEvents();
  // By index: a callback that switches maps makes the next events go to the new map.
  for (size_t i = 0; i < events.size(); ++i) {
    InputActionMap* map = currentActionMap();
    if (!map || !map->enabled()) return;
    const auto event = events[i];
    map->OnControl(event.control, event.down, emit_);
  }
}

void PlayerInput::Emit(const CallbackContext& context) {
  onActionTriggered.Raise(context, *this);
}

std::string PlayerInput::where() const {
  return "PlayerInput on " + (gameObject() ? gameObject()->path() : std::string("(no object)"));
}

void PlayerInput::Reflect(ClassBuilder<PlayerInput>& b) {
  b.Base<Component>().Field("actions", &PlayerInput::actions).Field("defaultActionMap", &PlayerInput::defaultActionMap);
}

}  // namespace engine

ENGINE_REGISTER(engine::PlayerInput)
