/*
 * Builds scene objects, keeps their component lists and answers tree queries, while the World
 * makes and destroys objects and runs the callbacks. Single additions go through Attach, which
 * puts required partners in first; builders of objects that are not live use AddListedComponent
 * and finish with AddMissingPartners. Destroyed components can still sit in components_, so
 * lookups test alive() before returning one.
 */
#include "Engine/Core/GameObject.h"

#include <algorithm>

#include "Engine/Core/ClassInfo.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RequiredComponents.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {
// Core's own classes register from Reflection, which sits above Core.
template <class T>
const ClassInfo& RegisteredClass() {
  // The lookup runs once per class and its result is kept, null included, so the class must be
  // registered before the first call.
  static const ClassInfo* info = TypeRegistry::Find(std::type_index(typeid(T)));
  if (!info) throw SceneError(std::string("the class ") + typeid(T).name() + " is not registered");
  return *info;
}
}  // namespace

GameObject::GameObject(std::string name, Scene* scene) : name_(std::move(name)), scene_(scene) {}

GameObject::~GameObject() {
  MarkDestroyed();
}

GameObject* GameObject::Create(const std::string& name) {
  return Create(name, RegisteredClass<Transform>(), &World::current().activeScene());
}

GameObject* GameObject::Create(const std::string& name, const ClassInfo& transformClass, Scene* scene) {
  World& world = World::current();
  if (!scene) scene = &world.activeScene();
  // Checked before NewObject, so a refused class leaves no object behind in the world.
  if (!transformClass.IsA(&RegisteredClass<Transform>()) || !transformClass.create)
    throw SceneError("'" + transformClass.name + "' is not a transform class");
  GameObject* object = world.NewObject(name, scene);
  void* raw = transformClass.create();
  auto* transform = static_cast<Transform*>(transformClass.UpcastTo(raw, &RegisteredClass<Transform>()));
  // Set before Attach, because AttachOnly calls activeInHierarchy, which follows transform_ to the
  // parent.
  object->transform_ = transform;
  object->Attach(std::unique_ptr<Component>(transform));
  return object;
}

bool GameObject::activeInHierarchy() const {
  // The climb ends at the root, whose scene then decides; an inactive or destroyed node on the way
  // gives false at once.
  const GameObject* o = this;
  while (true) {
    if (!o->activeSelf_ || !o->alive()) return false;
    Transform* parent = o->transform_->parent_;
    if (!parent) break;
    o = parent->gameObject_;
  }
  return o->scene_ && o->scene_->live();
}

Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->transform_->parent_) o = o->transform_->parent_->gameObject_;
  return o->scene_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || !alive()) return;
  // Compared before and after the change, because the own flag may decide nothing: under an
  // inactive parent both are false and neither tree call is made.
  const bool was = activeInHierarchy();
  activeSelf_ = active;
  const bool now = activeInHierarchy();
  if (!was && now)
    World::current().ActivateTree(this);
  else if (was && !now)
    World::current().DeactivateTree(this);
}

Component* GameObject::Attach(std::unique_ptr<Component> component) {
  AttachPartners(*component, {});
  return AttachOnly(std::move(component));
}

void GameObject::AttachPartners(const Component& component, std::vector<const Component*> pending) {
  // pending is the chain of components being added that are not in components_ yet; as a copy, it
  // grows for this branch alone. If A needs B and B needs C, C is attached first, then B, and
  // Attach adds A last.
  pending.push_back(&component);
  for (const auto* r : RequiredComponents::Missing(*this, component, pending)) {
    if (!r->create) throw SceneError(RequiredComponents::Describe(*r, *this) + ", and one cannot be added");
    std::unique_ptr<Component> partner(r->create());
    AttachPartners(*partner, pending);
    AttachOnly(std::move(partner));
  }
}

Component* GameObject::AttachOnly(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  components_.push_back(std::move(component));
  // A partner that comes back lets the components that lost theirs run again.
  for (const auto& other : components_)
    if (other->partnerMissing_ && RequiredComponents::Missing(*this, *other).empty()) other->partnerMissing_ = false;
  World& world = World::current();
  world.Register(c);
  if (activeInHierarchy()) {
    c->awoken_ = true;
    world.Call(c, &Component::Awake, "Awake");
    // Awake may have destroyed the component or switched the object off, so both are tested again
    // before enabling.
    if (c->alive() && activeInHierarchy()) world.EnableComponent(c);
  }
  return c;
}

std::unique_ptr<Component> GameObject::Make(const ClassInfo& cls) {
  if (!cls.isComponent || !cls.create) throw SceneError("'" + cls.name + "' is not a component class");
  void* raw = cls.create();
  auto* component = static_cast<Component*>(cls.UpcastTo(raw, &RegisteredClass<Component>()));
  if (!component) {
    // No unique_ptr holds the instance yet, so it has to be freed by hand before the throw.
    cls.destroy(raw);
    throw SceneError("'" + cls.name + "' does not name its base classes up to Component");
  }
  return std::unique_ptr<Component>(component);
}

Component* GameObject::AddComponent(const ClassInfo& cls) {
  return Attach(Make(cls));
}

Component* GameObject::AddListedComponent(const ClassInfo& cls) {
  // On a live object AttachOnly would call Awake at once, before AddMissingPartners could add the
  // partners.
  if (activeInHierarchy()) throw SceneError("'" + path() + "' is live: add its components with AddComponent");
  return AttachOnly(Make(cls));
}

void GameObject::AddMissingPartners() {
  // Goes by index because the list grows inside the loop. With [T, A] where A needs B, i is 1 and
  // before is 2: B is appended, the rotation gives [T, B, A], and i becomes 2, on A again, so the
  // loop moves on past it.
  for (size_t i = 0; i < components_.size(); ++i) {
    const size_t before = components_.size();
    AttachPartners(*components_[i], {});
    const size_t added = components_.size() - before;
    if (added == 0) continue;
    // Appended at the end; they go just before the component that needs them.
    std::rotate(components_.begin() + static_cast<std::ptrdiff_t>(i),
                components_.begin() + static_cast<std::ptrdiff_t>(before), components_.end());
    i += added;
  }
}

GameObject* GameObject::Find(const std::string& path) const {
  const GameObject* current = this;
  size_t start = 0;
  // The <= lets "Panel/" end on an empty part, which stays on the current object, as "." does; an
  // empty path returns this object. The first live child with a matching name is followed, with no
  // return to a later one of the same name.
  while (current && start <= path.size()) {
    size_t end = path.find('/', start);
    std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!part.empty() && part != ".") {
      const GameObject* next = nullptr;
      for (Transform* child : current->transform_->children())
        if (child->gameObject_->alive() && child->gameObject_->name_ == part) {
          next = child->gameObject_;
          break;
        }
      current = next;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return const_cast<GameObject*>(current);
}

std::string GameObject::path() const {
  std::string result = name_;
  for (Transform* p = transform_->parent_; p; p = p->parent_) result = p->gameObject_->name_ + "/" + result;
  return result;
}

void GameObject::Destroy(GameObject* object) {
  if (object && object->alive()) World::current().DestroyObject(object);
}

void GameObject::Destroy(Component* component) {
  if (!component || !component->alive()) return;
  if (component == component->gameObject()->transform_) throw SceneError("a transform cannot be destroyed on its own");
  GameObject* object = component->gameObject();
  World::current().DestroyComponent(component, true);
  for (const auto& other : object->components_) {
    // Components already flagged are skipped, so one loss is logged once; AttachOnly clears the
    // flag when the partners are back.
    if (other->partnerMissing_ || !other->alive()) continue;
    auto missing = RequiredComponents::Missing(*object, *other);
    if (missing.empty()) continue;
    other->partnerMissing_ = true;
    Log::Error(RequiredComponents::Describe(*missing.front(), *object) + "; it is not called until one is added");
  }
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object || !object->alive()) return;
  GameObject* root = object;
  while (root->transform_->parent_) root = root->transform_->parent_->gameObject_;
  World& world = World::current();
  Scene* target = &world.persistentScene();
  if (root->scene_ == target) return;
  auto& roots = root->scene_->roots_;
  roots.erase(std::remove(roots.begin(), roots.end(), root), roots.end());
  // Only the root needs the new scene, since scene() and activeInHierarchy read it there for the
  // whole tree.
  root->scene_ = target;
  target->roots_.push_back(root);
}

Component* GameObject::GetComponent(const ClassInfo& cls) const {
  for (const auto& owned : components_) {
    Component* c = owned.get();
    // Goes by the component's actual class: one that is not registered itself is passed over, even
    // when its base is.
    const ClassInfo* actual = TypeRegistry::Find(std::type_index(typeid(*c)));
    if (c->alive() && actual && actual->IsA(&cls)) return c;
  }
  return nullptr;
}

}  // namespace engine
