#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Input/InputActionMap.h"

namespace engine {

// The action maps of a player (content: maps of actions of bindings). A player input works on
// its own copy, so the run-time state of one never leaks into another or into the loaded asset.
class InputActionAsset : public Asset {
 public:
  std::vector<InputActionMap> maps;

  // The map of that exact name, or nullptr.
  InputActionMap* FindActionMap(std::string_view mapName);
  // "Map/Action", or a bare "Action" searched in every map in order; nullptr when missing.
  InputAction* FindAction(std::string_view path);

  std::shared_ptr<InputActionAsset> Clone() const;
  // Checks content after loading: a map or action without a name, a duplicate map or action
  // name, a binding path we cannot read. Each problem is logged as an error naming the asset;
  // a bad binding simply never fires.
  void Validate() const;

  static void Reflect(ClassBuilder<InputActionAsset>& b);

 private:
  void AfterRead() { Validate(); }
};

}  // namespace engine
