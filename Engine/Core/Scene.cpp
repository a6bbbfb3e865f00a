/*
 * Finds a live root by name; among duplicates the first in the list wins.
 */
#include "Engine/Core/Scene.h"

#include "Engine/Core/GameObject.h"

namespace engine {

GameObject* Scene::FindRoot(const std::string& name) const {
  for (GameObject* root : roots_)
    if (root->alive() && root->name() == name) return root;
  return nullptr;
}

}  // namespace engine
