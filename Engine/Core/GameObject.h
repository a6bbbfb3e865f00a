#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Object.h"
#include "Engine/Core/Transform.h"

namespace engine {

class Scene;
class ClassInfo;

// A named node of the scene tree: its own active flag, a Transform (always component 0) and
// further components. Owned by the World; refer to it across frames through Handle<GameObject>.
class GameObject final : public Object {
 public:
  // A new active object at the root of the active scene, with a plain Transform.
  static GameObject* Create(const std::string& name);
  // The same with a Transform of class `transformClass` (a RectTransform for canvas objects).
  static GameObject* Create(const std::string& name, const ClassInfo& transformClass, Scene* scene);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return activeSelf_; }
  // Own flag and every parent's set, in a live scene.
  bool activeInHierarchy() const;
  void SetActive(bool active);

  Transform* transform() const { return transform_; }
  Scene* scene() const;

  // Adds the component, after the partners it requires that the object lacks
  // (RequiredComponents.h); throws SceneError when such a partner cannot be added.
  template <class T>
  T* AddComponent();
  Component* AddComponent(const ClassInfo& cls);
  // For builders of a whole object that is not live yet (content, copies): add every listed
  // component with AddListedComponent, in order, then call AddMissingPartners, which puts each
  // missing partner before the first component that needs it.
  Component* AddListedComponent(const ClassInfo& cls);
  void AddMissingPartners();

  // The first component that is a T (or derived from it), or nullptr.
  template <class T>
  T* GetComponent() const;
  // The same for a class known by its registered description (content names it by name).
  Component* GetComponent(const ClassInfo& cls) const;
  template <class T>
  void GetComponents(std::vector<T*>& out) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Child by name path ("Panel/Title"), or nullptr.
  GameObject* Find(const std::string& path) const;
  // "Root/Child/Object", for messages.
  std::string path() const;

  // A deep copy of `original` and its children, components and their fields included;
  // references inside the tree point into the copy, references outside stay. With a parent the
  // copy keeps the original's local placement (or its world placement with worldPositionStays);
  // without one it lands at the root of the active scene at the original's world placement.
  // The copy's active components wake before this returns. (Defined with the tree copy, in
  // Engine/Core/TreeCopy.cpp.)
  static GameObject* Instantiate(const GameObject* original, Transform* parent = nullptr,
                                 bool worldPositionStays = false);
  // The same for the object of `component`; returns the copy's matching component.
  template <class T>
  static T* Instantiate(const T* component, Transform* parent = nullptr, bool worldPositionStays = false);

  // Destroy now: OnDisable and OnDestroy run at once, handles test empty at once; the memory is
  // freed at the end of the frame.
  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  // Moves a root object into the scene that survives scene changes.
  static void DontDestroyOnLoad(GameObject* object);

  ~GameObject() override;

 private:
  friend class World;
  friend class Transform;
  GameObject(std::string name, Scene* scene);
  static GameObject* InstantiateMapped(const GameObject* original, Transform* parent, bool worldPositionStays,
                                       const Component* find, Component** found);
  Component* Attach(std::unique_ptr<Component> component);
  Component* AttachOnly(std::unique_ptr<Component> component);
  void AttachPartners(const Component& component, std::vector<const Component*> pending);
  static std::unique_ptr<Component> Make(const ClassInfo& cls);

  std::string name_;
  bool activeSelf_ = true;
  Scene* scene_ = nullptr;  // the scene of the root
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* GameObject::AddComponent() {
  static_assert(std::is_base_of_v<Component, T>);
  return static_cast<T*>(Attach(std::make_unique<T>()));
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_)
    if (c->alive())
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
void GameObject::GetComponents(std::vector<T*>& out) const {
  for (const auto& c : components_)
    if (c->alive())
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (T* t = GetComponent<T>()) return t;
  for (Transform* child : transform_->children())
    if (T* t = child->gameObject()->GetComponentInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (T* c = t->gameObject()->GetComponent<T>()) return c;
  return nullptr;
}

template <class T>
T* GameObject::Instantiate(const T* component, Transform* parent, bool worldPositionStays) {
  Component* found = nullptr;
  InstantiateMapped(component->gameObject(), parent, worldPositionStays, component, &found);
  return static_cast<T*>(found);
}

template <class T>
T* Component::GetComponent() const {
  return gameObject_ ? gameObject_->GetComponent<T>() : nullptr;
}

}  // namespace engine
