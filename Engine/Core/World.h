#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Core/FrameSchedule.h"
#include "Engine/Core/RandomSource.h"
#include "Engine/Core/Signal.h"

namespace engine {

class Component;
class GameObject;
class Scene;
class Transform;

// The engine instance: scenes, every scene object, the frame loop and the per-world services,
// which hold everything a run holds (the static fronts Time, Random, Paths, InputState,
// Application, AudioSystem ... reach the current world's), so a new world is a new run.
// One world exists at a time (World::current()); tests make a fresh one per case.
class World {
 public:
  static constexpr float kFixedDeltaTime = 0.02f;
  // A frame longer than this counts as this long, so a stall never triggers a long catch-up.
  static constexpr float kMaximumDeltaTime = 1.0f / 3.0f;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  // Inline: every static front (Random::value per typed character) comes through here.
  static World& current() {
    if (!current_) ThrowNoWorld();
    return *current_;
  }
  static bool exists() { return current_ != nullptr; }
  // True while the world's destructor takes its scenes down.
  bool tearingDown() const { return tearingDown_; }

  // Runs one frame of `frameTime` seconds (see FrameStage).
  void Step(float frameTime);
  uint64_t frameCount() const { return frameCount_; }
  float time() const { return time_; }
  // This frame's length; inside a fixed step, the fixed step's.
  float deltaTime() const { return inFixedStep_ ? kFixedDeltaTime : deltaTime_; }
  // The run's random source, which everything in the world draws from (Random is its front).
  RandomSource& random() { return random_; }

  Scene& activeScene() const { return *active_; }
  Scene& persistentScene() const { return *persistent_; }
  // Where templates loaded from content live: never live, never updated.
  Scene& templateScene() const { return *templates_; }
  // Replaces every regular scene by a new empty scene named `name` (single mode), which becomes
  // the active scene; live at once unless it is to be built first and then made live.
  Scene& ResetScenes(const std::string& name, bool live = true);
  // Makes a scene built while not live (a loaded scene) live and wakes its objects.
  void MakeLive(Scene& scene);
  // A new regular scene that is not live yet, to build into.
  Scene& CreateScene(const std::string& name);

  // Per-world services, created on first use and destroyed with the world, last first.
  template <class S>
  S& Service();
  template <class S>
  S* FindService() const;

  // Keeps a hook in its place until dropped or reset; dropping it from inside a frame stops it
  // at once.
  using HookToken = Signal<>::Token;
  // Runs `hook` every frame at `slot` (see FrameSlot), after the hooks already there. A hook
  // that throws is logged at error level; the others run normally.
  [[nodiscard]] HookToken AddHook(FrameSlot slot, OwnedCall<> hook);
  // Told of each hook's place just before the hook runs (nullptr: nobody), to check the order.
  void ObserveHooks(std::function<void(FrameSlot)> observer) { hookObserver_ = std::move(observer); }

  // Runs `fn`; a throw is logged at error level with `where` and swallowed.
  static void Guarded(const std::string& where, const std::function<void()>& fn);

  // Screen size in pixels as the platform reports it (the window, or the headless default).
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);

 private:
  friend class GameObject;
  friend class Component;
  friend class Transform;

  [[noreturn]] static void ThrowNoWorld();
  template <class S>
  S& AddService();
  GameObject* NewObject(const std::string& name, Scene* scene);
  void Register(Component* component);
  void ActivateTree(GameObject* object);
  void DeactivateTree(GameObject* object);
  void EnableComponent(Component* component);
  void DisableComponent(Component* component);
  void DestroyObject(GameObject* object);
  void DestroyComponent(Component* component, bool detach);
  void RunStarts();
  void RunPhase(void (Component::*call)(), const char* callName);
  void RunHooks(FrameStage stage);
  void EndOfFrame();
  void Call(Component* component, void (Component::*call)(), const char* callName);
  void DestroyScene(Scene& scene);

  static inline World* current_ = nullptr;
  Scene* active_ = nullptr;
  Scene* persistent_ = nullptr;
  Scene* templates_ = nullptr;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> objects_;
  std::vector<GameObject*> pendingFree_;
  std::vector<std::unique_ptr<Component>> pendingFreeComponents_;
  std::vector<Component*> components_;  // every component of live scenes; nulls are compacted
  bool componentsDirty_ = false;
  std::vector<Component*> pendingStart_;

  std::array<Signal<>, kFrameSlotCount> hooks_;
  std::function<void(FrameSlot)> hookObserver_;

  // In order of creation, for the teardown; byId_ finds them without a search.
  struct ServiceEntry {
    size_t id;
    std::shared_ptr<void> service;
  };
  std::vector<ServiceEntry> services_;
  std::vector<void*> byId_;

  RandomSource random_;
  float accumulator_ = 0.0f;
  float deltaTime_ = 0.0f;
  bool inFixedStep_ = false;
  float time_ = 0.0f;
  uint64_t frameCount_ = 0;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
  bool tearingDown_ = false;
};

namespace detail {
// A number per service type, the same in every world (drawn on the type's first use).
size_t NextServiceId();
template <class S>
size_t ServiceId() {
  static const size_t id = NextServiceId();
  return id;
}
}  // namespace detail

template <class S>
S* World::FindService() const {
  const size_t id = detail::ServiceId<S>();
  return id < byId_.size() ? static_cast<S*>(byId_[id]) : nullptr;
}

template <class S>
S& World::Service() {
  if (S* s = FindService<S>()) return *s;
  return AddService<S>();
}

template <class S>
S& World::AddService() {
  const size_t id = detail::ServiceId<S>();
  auto ptr = std::make_shared<S>();
  S* raw = ptr.get();
  services_.push_back({id, std::move(ptr)});
  if (byId_.size() <= id) byId_.resize(id + 1, nullptr);
  byId_[id] = raw;
  return *raw;
}

}  // namespace engine
