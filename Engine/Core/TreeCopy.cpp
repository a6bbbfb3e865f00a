/*
 * Copies an object tree in two passes. CopyObjects creates objects and components depth first and
 * notes each pair in the map; Build then turns handles that lead into the original tree towards
 * the copies. The second pass needs the full map, because a field may refer to an object that is
 * copied later. InstantiateMapped builds in the template scene and then moves the root under the
 * parent or into the active scene, where it can wake.
 */
#include "Engine/Core/TreeCopy.h"

#include <algorithm>

#include "Engine/Core/ClassInfo.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/FieldWalk.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {

const ClassInfo& ComponentClass(const Component* c) {
  // typeid of the dereferenced pointer gives the runtime class, so the fields of a derived
  // component are copied too.
  const ClassInfo* info = TypeRegistry::Find(std::type_index(typeid(*c)));
  if (!info) throw SceneError(std::string("cannot copy an unregistered component class ") + typeid(*c).name());
  return *info;
}

GameObject* CopyObjects(const GameObject* original, Scene& scene, TreeCopy::Map& map) {
  const ClassInfo& transformClass = ComponentClass(original->transform());
  GameObject* copy = GameObject::Create(original->name(), transformClass, &scene);
  map[original] = copy;
  map[original->transform()] = copy->transform();
  // The cast to void* yields the start of the complete object, which matches the runtime class
  // whose fields are walked.
  CopyFields(transformClass, dynamic_cast<void*>(copy->transform()), dynamic_cast<const void*>(original->transform()));
  // Starts at 1 because the transform was created with the object and copied above.
  for (size_t i = 1; i < original->components().size(); ++i) {
    const Component* c = original->components()[i].get();
    if (!c->alive()) continue;
    const ClassInfo& cls = ComponentClass(c);
    Component* added = copy->AddListedComponent(cls);
    CopyFields(cls, dynamic_cast<void*>(added), dynamic_cast<const void*>(c));
    map[c] = added;
  }
  copy->AddMissingPartners();
  for (Transform* child : original->transform()->children()) {
    if (!child->gameObject()->alive()) continue;
    GameObject* childCopy = CopyObjects(child->gameObject(), scene, map);
    // The local values are already copied, so they must not be recomputed from the world
    // placement.
    childCopy->transform()->SetParent(copy->transform(), false);
  }
  copy->SetActive(original->activeSelf());
  return copy;
}

}  // namespace

GameObject* TreeCopy::Build(const GameObject* original, Scene& scene, Map& map) {
  if (!original || !original->alive()) throw MissingReferenceError("the template to copy does not exist");
  GameObject* root = CopyObjects(original, scene, map);
  // Game objects fail the cast and transforms are passed over; the other components get their
  // handles remapped.
  for (const auto& [from, to] : map) {
    auto* component = dynamic_cast<Component*>(to);
    if (!component || component == component->gameObject()->transform()) continue;
    const ClassInfo& cls = ComponentClass(component);
    ForEachField(cls, dynamic_cast<void*>(component), [&](const FieldInfo& f, void* address) {
      ForEachHandle(*f.type, address, [&](const TypeDesc& t, void* handle) {
        auto it = map.find(t.handleGet(handle));
        if (it != map.end()) t.handleSet(handle, it->second);
      });
    });
  }
  return root;
}

GameObject* GameObject::Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
  return InstantiateMapped(original, parent, worldPositionStays, nullptr, nullptr);
}

GameObject* GameObject::InstantiateMapped(const GameObject* original, Transform* parent, bool worldPositionStays,
                                          const Component* find, Component** found) {
  World& world = World::current();
  TreeCopy::Map map;
  // Built where nothing wakes, then moved into place.
  GameObject* root = TreeCopy::Build(original, world.templateScene(), map);
  if (find && found) {
    auto it = map.find(find);
    *found = it == map.end() ? nullptr : static_cast<Component*>(it->second);
  }
  if (parent) {
    root->transform()->SetParent(parent, worldPositionStays);
  } else {
    // SetParent(nullptr) would return at once, as the root has no parent yet, so the change of
    // scene is done by hand here.
    auto& roots = world.templateScene().roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
    root->scene_ = &world.activeScene();
    root->scene_->roots_.push_back(root);
    // A copy without a parent takes the original's world position and rotation, so the copy of a
    // nested original appears where that one stands.
    root->transform()->localPosition = original->transform()->position();
    root->transform()->localRotation = original->transform()->rotation();
    if (root->activeInHierarchy()) world.ActivateTree(root);
  }
  return root;
}

}  // namespace engine
