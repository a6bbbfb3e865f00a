#pragma once
#include <memory>
#include <string>

namespace engine {

// A scene loading in the background. The switch-over happens at the end of the first frame in
// which it has loaded and allowSceneActivation is on.
class AsyncOperation {
 public:
  bool allowSceneActivation = true;
  bool isDone() const { return done_; }
  float progress() const { return done_ ? 1.0f : (loaded_ ? 0.9f : 0.0f); }

 private:
  friend class SceneManager;
  std::string sceneName_;
  bool loaded_ = false;
  bool done_ = false;
};

// Scenes by name from Assets/Scenes, in single mode: the new scene replaces every open scene;
// objects marked to survive scene changes stay.
class SceneManager {
 public:
  // Loads and switches at once; false (and an error in the log) when there is no such scene.
  static bool LoadScene(const std::string& name);
  // Starts a background load; nullptr (and an error in the log) when there is no such scene.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static bool SceneExists(const std::string& name);
};

}  // namespace engine
