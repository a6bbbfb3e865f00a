#pragma once
#include "Engine/Core/Asset.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"

namespace engine {

// An object tree loaded from content, kept in the world's template scene, where nothing wakes.
// Copy it with GameObject::Instantiate(templ->root()).
class Template : public Asset {
 public:
  explicit Template(GameObject* root) : root_(root) {}
  GameObject* root() const { return root_.get(); }

 private:
  Handle<GameObject> root_;
};

}  // namespace engine
