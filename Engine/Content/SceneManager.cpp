/*
 * Switches the current world to a named scene, either at once or from a queue that a frame hook
 * works off. Both ways end in LoadScene, which resets the world's scenes, builds the named one
 * from content and makes it live only once it is complete. LoadSceneAsync just queues a request
 * with the world; the hook later does the building and the switch.
 */
#include "Engine/Content/SceneManager.h"

#include <vector>

#include "Engine/Content/AssetDatabase.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {

// The loads in flight of the current world.
struct PendingLoads {
  std::vector<std::shared_ptr<AsyncOperation>> operations;
  Signal<>::Token hook;
};

}  // namespace

bool SceneManager::SceneExists(const std::string& name) {
  return Paths::FindContent(std::filesystem::path("Scenes") / (name + ".json")).has_value();
}

bool SceneManager::LoadScene(const std::string& name) {
  if (!SceneExists(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded: there is no such scene");
    return false;
  }
  World& world = World::current();
  Scene& scene = world.ResetScenes(name, false);
  try {
    AssetDatabase::Get().BuildScene(name, scene);
  } catch (const std::exception& e) {
    Log::Error(std::string("Scene '") + name + "' couldn't be loaded: " + e.what());
    // The first reset has already replaced the old scenes and the new one may be half built, so it
    // is reset again instead of going live.
    world.ResetScenes(name, true);
    return false;
  }
  world.MakeLive(scene);
  return true;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!SceneExists(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded: there is no such scene");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName_ = name;
  World& world = World::current();
  auto& pending = world.Service<PendingLoads>();
  pending.operations.push_back(op);
  if (!pending.hook.connected()) {
    pending.hook = world.AddHook(FrameSlot::SceneLoads,
                                 {&pending, [&world] {
                                    auto& loads = world.Service<PendingLoads>();
                                    for (size_t i = 0; i < loads.operations.size(); ++i) {
                                      // This shared pointer keeps the operation alive after the
                                      // erase, even if the caller dropped its own.
                                      auto current = loads.operations[i];
                                      current->loaded_ = true;
                                      // With A held back and B allowed, A stays queued at progress
                                      // 0.9 and B switches this frame.
                                      if (!current->allowSceneActivation) continue;
                                      loads.operations.erase(loads.operations.begin() + static_cast<std::ptrdiff_t>(i));
                                      LoadScene(current->sceneName_);
                                      current->done_ = true;
                                      break;  // one switch per frame
                                    }
                                  }});
  }
  return op;
}

}  // namespace engine
