/*
 * Owns scenes, objects and services, and drives the life of components: Awake, OnEnable, Start,
 * the steps of each frame, OnDisable and OnDestroy. Flags on the component record how far it has
 * come, and Call logs a throw from a step so that the others go on. Destroying marks and queues,
 * while EndOfFrame frees the memory, so loops that are still running do not meet freed objects.
 * Step fixes the order of hooks, starts and phases within a frame.
 */
#include "Engine/Core/World.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "Engine/Core/ClassInfo.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Scene.h"

namespace engine {
namespace {

std::string ClassNameOf(const Component* c) {
  if (const ClassInfo* info = TypeRegistry::Find(std::type_index(typeid(*c)))) return info->name;
  return typeid(*c).name();
}
}  // namespace

World::World() {
  // Thrown before current_ is touched, so the world that already exists stays current.
  if (current_) throw std::logic_error("only one World may exist at a time");
  current_ = this;
  auto add = [this](const std::string& name, Scene::Kind kind) {
    scenes_.push_back(std::make_unique<Scene>(name, kind));
    // The scenes are held by pointer, so this address stays good when scenes_ grows.
    return scenes_.back().get();
  };
  templates_ = add("Templates", Scene::Kind::Templates);
  persistent_ = add("DontDestroyOnLoad", Scene::Kind::Persistent);
  persistent_->live_ = true;
  active_ = add("Untitled", Scene::Kind::Regular);
  active_->live_ = true;
}

World::~World() {
  tearingDown_ = true;
  // Live scenes first so that their components can still reach the services and templates.
  for (auto& scene : scenes_)
    if (scene.get() != templates_) DestroyScene(*scene);
  DestroyScene(*templates_);
  // Frees the queued objects while the services still exist.
  EndOfFrame();
  // One at a time, out of the lists before it goes: a service may still ask for another.
  while (!services_.empty()) {
    ServiceEntry last = std::move(services_.back());
    services_.pop_back();
    // Cleared before the service goes, so a destructor that asks for the same type gets a new
    // entry, which this loop then takes down as well.
    byId_[last.id] = nullptr;
    last.service.reset();
  }
  objects_.clear();
  current_ = nullptr;
}

size_t detail::NextServiceId() {
  // Ids count up from 0 because they serve as indices into byId_.
  static size_t next = 0;
  return next++;
}

void World::ThrowNoWorld() {
  throw std::logic_error("no World exists");
}

void World::SetScreenSize(int width, int height) {
  // A size of 0, as 0 by 600, is stored as 1 by 600, so neither side is ever 0.
  screenWidth_ = std::max(1, width);
  screenHeight_ = std::max(1, height);
}

Scene& World::CreateScene(const std::string& name) {
  scenes_.push_back(std::make_unique<Scene>(name, Scene::Kind::Regular));
  return *scenes_.back();
}

Scene& World::ResetScenes(const std::string& name, bool live) {
  for (auto& scene : scenes_)
    if (scene->kind() == Scene::Kind::Regular) DestroyScene(*scene);
  // The scenes go only after their objects were destroyed, since DestroyObject still edits the
  // roots_ of the scene.
  scenes_.erase(
      std::remove_if(scenes_.begin(), scenes_.end(), [](const auto& s) { return s->kind() == Scene::Kind::Regular; }),
      scenes_.end());
  Scene& scene = CreateScene(name);
  scene.live_ = live;
  active_ = &scene;
  return scene;
}

void World::MakeLive(Scene& scene) {
  if (scene.live_) return;
  scene.live_ = true;
  active_ = &scene;
  // Walks a copy, because waking code may add or remove roots. A root destroyed meanwhile is still
  // allocated until EndOfFrame, so asking it alive() works.
  auto roots = scene.roots_;
  for (GameObject* root : roots)
    if (root->alive() && root->activeSelf()) ActivateTree(root);
}

void World::DestroyScene(Scene& scene) {
  auto roots = scene.roots_;
  for (GameObject* root : roots)
    if (root->alive()) DestroyObject(root);
  scene.roots_.clear();
}

GameObject* World::NewObject(const std::string& name, Scene* scene) {
  auto object = std::unique_ptr<GameObject>(new GameObject(name, scene));
  GameObject* raw = object.get();
  objects_.emplace(raw, std::move(object));
  scene->roots_.push_back(raw);
  return raw;
}

void World::Register(Component* component) {
  // The component remembers its slot, so DestroyComponent can blank it without a search.
  component->listIndex_ = components_.size();
  components_.push_back(component);
}

void World::Call(Component* c, void (Component::*call)(), const char* callName) {
  // Said once when the partner went; the component's own steps would fail on every call.
  if (c->partnerMissing_ && call != &Component::OnDisable && call != &Component::OnDestroy) return;
  try {
    (c->*call)();
  } catch (const std::exception& e) {
    Log::Error(std::string(callName) + " of " + ClassNameOf(c) + " on '" + c->gameObject()->path() +
               "' failed: " + e.what());
  } catch (...) {
    Log::Error(std::string(callName) + " of " + ClassNameOf(c) + " on '" + c->gameObject()->path() + "' failed");
  }
}

void World::Guarded(const std::string& where, const std::function<void()>& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    Log::Error(where + " failed: " + e.what());
  } catch (...) {
    Log::Error(where + " failed");
  }
}

void World::EnableComponent(Component* c) {
  // Does not look at the hierarchy: the caller must know that the object is active.
  if (c->enabledState_ || !c->enabled_ || !c->alive()) return;
  // Set before the call, so enabling again from within OnEnable does nothing.
  c->enabledState_ = true;
  Call(c, &Component::OnEnable, "OnEnable");
  // OnEnable may have destroyed the component, hence the second alive(). The two flags keep Start
  // to one place in the queue and one run in the component's life.
  if (!c->started_ && !c->startQueued_ && c->alive()) {
    c->startQueued_ = true;
    pendingStart_.push_back(c);
  }
}

void World::DisableComponent(Component* c) {
  // Keeps OnDisable paired with an earlier OnEnable; a component that was not enabled is left
  // alone.
  if (!c->enabledState_) return;
  c->enabledState_ = false;
  Call(c, &Component::OnDisable, "OnDisable");
}

void World::ActivateTree(GameObject* object) {
  Handle<GameObject> keep(object);
  // Goes by index and reads the size each time, because Awake and OnEnable may add components and
  // move the list's storage.
  for (size_t i = 0; i < object->components_.size(); ++i) {
    Component* c = object->components_[i].get();
    if (!c->alive()) continue;
    // Awake runs once; waking the tree again later only repeats OnEnable.
    if (!c->awoken_) {
      c->awoken_ = true;
      Call(c, &Component::Awake, "Awake");
    }
    if (!keep || !object->activeInHierarchy()) return;  // Awake deactivated or destroyed it
    EnableComponent(c);
    if (!keep || !object->activeInHierarchy()) return;
  }
  for (size_t i = 0; i < object->transform_->children_.size(); ++i) {
    GameObject* child = object->transform_->children_[i]->gameObject();
    // A child switched off itself keeps its whole subtree asleep, even when objects below it are
    // switched on.
    if (child->activeSelf_) ActivateTree(child);
    if (!keep || !object->activeInHierarchy()) return;
  }
}

void World::DeactivateTree(GameObject* object) {
  for (size_t i = 0; i < object->components_.size(); ++i) DisableComponent(object->components_[i].get());
  for (size_t i = 0; i < object->transform_->children_.size(); ++i) {
    GameObject* child = object->transform_->children_[i]->gameObject();
    if (child->activeSelf_) DeactivateTree(child);
  }
}

// With `detach` the component leaves its object's list and waits in pendingFreeComponents_.
// DestroyObject passes false, as the components are then freed together with the object.
void World::DestroyComponent(Component* c, bool detach) {
  if (!c->alive()) return;
  DisableComponent(c);
  if (c->startQueued_) {
    // Otherwise the queue could still hold the pointer after the component is freed.
    pendingStart_.erase(std::remove(pendingStart_.begin(), pendingStart_.end(), c), pendingStart_.end());
    c->startQueued_ = false;
  }
  // A component that never woke gets no OnDestroy.
  if (c->awoken_) Call(c, &Component::OnDestroy, "OnDestroy");
  c->MarkDestroyed();
  if (c->listIndex_ != SIZE_MAX) {
    // Blanked rather than erased: RunPhase may be walking this list by index, and erasing would
    // shift later components past it.
    components_[c->listIndex_] = nullptr;
    c->listIndex_ = SIZE_MAX;
    componentsDirty_ = true;
  }
  if (detach) {
    auto& list = c->gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it) {
      if (it->get() == c) {
        pendingFreeComponents_.push_back(std::move(*it));
        list.erase(it);
        break;
      }
    }
  }
}

void World::DestroyObject(GameObject* object) {
  if (!object->alive()) return;
  // Disables the whole tree first, so the active components below get OnDisable before the first
  // OnDestroy runs.
  if (object->activeInHierarchy()) DeactivateTree(object);
  // Children first, then the object's own components, the transform last.
  auto children = object->transform_->children_;
  // Works on a copy since each child takes itself out of children_.
  for (Transform* child : children) DestroyObject(child->gameObject());
  for (size_t i = object->components_.size(); i-- > 0;) DestroyComponent(object->components_[i].get(), false);
  object->MarkDestroyed();
  if (Transform* parent = object->transform_->parent_) {
    auto& siblings = parent->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), object->transform_), siblings.end());
    object->transform_->parent_ = nullptr;
  } else if (object->scene_) {
    auto& roots = object->scene_->roots_;
    roots.erase(std::remove(roots.begin(), roots.end(), object), roots.end());
  }
  pendingFree_.push_back(object);
}

void World::RunStarts() {
  while (!pendingStart_.empty()) {
    // Taken out of the queue because Start may enable further components. Those land in
    // pendingStart_ and start in the next round of the outer loop, still within this call.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (Component* c : batch) {
      if (!c->alive()) continue;
      c->startQueued_ = false;
      // A component that is inactive now drops out of the queue; EnableComponent queues it again
      // when it is next enabled.
      if (c->started_ || !c->isActiveAndEnabled()) continue;
      c->started_ = true;
      Call(c, &Component::Start, "Start");
    }
  }
}

void World::RunPhase(void (Component::*call)(), const char* callName) {
  const size_t count = components_.size();  // added during the walk: from the next frame on
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Blank slots come from components destroyed since the last compaction. A component gets no
    // phase before its Start.
    if (!c || !c->started_ || !c->enabledState_) continue;
    Call(c, call, callName);
  }
}

World::HookToken World::AddHook(FrameSlot slot, OwnedCall<> hook) {
  return hooks_[static_cast<size_t>(slot)].Connect(std::move(hook));
}

void World::RunHooks(FrameStage stage) {
  // The whole stage as it stands now: a hook added during the stage runs from the next frame on,
  // also when its place comes later in the stage.
  std::array<Signal<>::Snapshot, kFrameSlotCount> due;
  for (size_t i = 0; i < kFrameSlotCount; ++i)
    if (StageOf(static_cast<FrameSlot>(i)) == stage) due[i] = hooks_[i].snapshot();
  for (size_t i = 0; i < kFrameSlotCount; ++i)
    due[i].Visit([this, i](const OwnedCall<>& hook) {
      if (hookObserver_) hookObserver_(static_cast<FrameSlot>(i));
      Guarded("frame hook", [&hook] { hook(); });
      return false;
    });
}

void World::Step(float frameTime) {
  // Written as a negation so that NaN, which fails every comparison, becomes 0 just like a
  // negative time.
  if (!(frameTime >= 0.0f)) frameTime = 0.0f;
  const float dt = std::min(frameTime, kMaximumDeltaTime);
  ++frameCount_;
  time_ += dt;
  deltaTime_ = dt;

  RunHooks(FrameStage::Input);
  RunStarts();

  // The clamp of dt bounds the catch-up: less than one step is left over, so a frame runs at
  // most 17 steps.
  accumulator_ += dt;
  // A frame of 0.05 s from an empty accumulator runs two steps and leaves 0.01 for the next. The
  // small tolerance keeps a rounding error from putting off a step that is due.
  while (accumulator_ >= kFixedDeltaTime - 1e-6f) {
    inFixedStep_ = true;
    // Objects made in the previous fixed step are started before their first FixedUpdate.
    RunStarts();
    RunPhase(&Component::FixedUpdate, "FixedUpdate");
    inFixedStep_ = false;
    accumulator_ -= kFixedDeltaTime;
  }
  // The tolerance can leave a tiny negative rest, which must not be carried over.
  if (accumulator_ < 0.0f) accumulator_ = 0.0f;

  // Catches components enabled during the fixed steps, so that they start before this frame's
  // Update.
  RunStarts();
  RunPhase(&Component::Update, "Update");
  RunHooks(FrameStage::Tween);
  RunPhase(&Component::LateUpdate, "LateUpdate");
  RunHooks(FrameStage::Animation);
  RunHooks(FrameStage::Render);
  RunHooks(FrameStage::Present);
  RunHooks(FrameStage::EndOfFrame);
  EndOfFrame();
}

void World::EndOfFrame() {
  if (componentsDirty_) {
    components_.erase(std::remove(components_.begin(), components_.end(), nullptr), components_.end());
    // Compaction shifts the entries: in a, null, b the index of b goes from 2 to 1, and
    // DestroyComponent relies on it.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->listIndex_ = i;
    componentsDirty_ = false;
  }
  pendingFreeComponents_.clear();
  // Moved out first, so anything queued while objects are being freed waits for the next call.
  auto freeList = std::move(pendingFree_);
  pendingFree_.clear();
  // Children were queued before their parents; free in that order.
  for (GameObject* object : freeList) objects_.erase(object);
}

}  // namespace engine
