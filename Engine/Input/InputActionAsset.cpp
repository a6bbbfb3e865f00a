/*
 * Finds, copies and checks the action maps of an asset. The lookups return pointers into the maps
 * vector, so these hold only while that vector is not resized. Reflect registers AfterRead, which
 * runs Validate.
 */
#include "Engine/Input/InputActionAsset.h"

#include <set>

#include "Engine/Core/Log.h"
#include "Engine/Reflection/ClassBuilder.h"

namespace engine {

InputActionMap* InputActionAsset::FindActionMap(std::string_view mapName) {
  for (auto& map : maps)
    if (map.name == mapName) return &map;
  return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view path) {
  // Only the first slash splits: "GamePlay/Jump" has it at 8, giving map "GamePlay" and action
  // "Jump". An action name may thus hold a slash, a map name may not.
  const size_t slash = path.find('/');
  if (slash == std::string_view::npos) {
    for (auto& map : maps)
      if (auto* action = map.FindAction(path)) return action;
    return nullptr;
  }
  auto* map = FindActionMap(path.substr(0, slash));
  return map ? map->FindAction(path.substr(slash + 1)) : nullptr;
}

std::shared_ptr<InputActionAsset> InputActionAsset::Clone() const {
  auto copy = std::make_shared<InputActionAsset>();
  copy->SetName(name());
  copy->maps = maps;
  // The copied maps bring their enabled flags along; the empty Emit means nobody hears of
  // cancellations.
  for (auto& map : copy->maps) map.Disable(nullptr);
  return copy;
}

void InputActionAsset::Validate() const {
  auto error = [&](const std::string& what) { Log::Error("Input actions " + name() + ": " + what); };
  std::set<std::string> mapNames;
  for (const auto& map : maps) {
    if (map.name.empty())
      error("an action map has no name");
    else if (!mapNames.insert(map.name).second)
      error("the action map \"" + map.name + "\" is declared twice");
    // Names are collected per map, so two maps may share an action name; a bare FindAction then
    // returns the one from the earlier map.
    std::set<std::string> actionNames;
    for (const auto& action : map.actions) {
      const std::string where = map.name + "/" + action.name;
      if (action.name.empty())
        error("an action of \"" + map.name + "\" has no name");
      else if (!actionNames.insert(action.name).second)
        error("the action \"" + where + "\" is declared twice");
      for (const auto& binding : action.bindings)
        if (!InputBinding::ParsePath(binding.path).valid())
          error("the action \"" + where + "\" has an unknown binding \"" + binding.path + "\"");
    }
  }
}

void InputActionAsset::Reflect(ClassBuilder<InputActionAsset>& b) {
  b.Base<Asset>().Field("maps", &InputActionAsset::maps).AfterRead(&InputActionAsset::AfterRead);
}

}  // namespace engine

ENGINE_REGISTER(engine::InputActionAsset)
