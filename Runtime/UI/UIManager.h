#pragma once
#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasScaler.h"
#include "Runtime/Input/InputManager.h"
#include "Runtime/UI/UIWindow.h"

namespace Quilmar {

// The window manager on the core object: makes each window on its first request from the
// catalogue template stored under the window's key, places it on the canvas of its layer,
// hides it there at once and keeps it for the run. Keeps the back stack of open windows that
// use it, closes the top one on "Cancel", and scales the root canvas each frame.
class UIManager : public engine::Component {
 public:
  engine::Handle<engine::CanvasScaler> scaler;
  std::vector<engine::Handle<engine::Canvas>> canvas;  // by UILayer
  engine::OrderedMap<std::string, engine::Handle<UIWindow>> dicWindows;
  std::vector<engine::Handle<UIWindow>> stakeWindows;  // the back stack, top last

  // The window of that key, made on its first request; nullptr when it is of another class.
  template <class T>
  T* GetWindow(const std::string& windowName);
  UIWindow* GetWindow(const std::string& windowName) { return GetWindow<UIWindow>(windowName); }
  // The window of that key when it has been made, else nullptr; never makes one.
  template <class T>
  T* FindWindow(const std::string& windowName) const;

  // On top of the back stack, unless it stands there already.
  void PushToStack(UIWindow* window);
  // Takes the window and every window above it off the stack, hiding those above instantly.
  void PopFromStack(UIWindow* window);
  bool IsStackEmpty() const { return stakeWindows.empty(); }
  // An input handler: the top window of the stack closes with its animation.
  void PopTop(InputManager::CallbackContext context, bool& block);
  void CloseAllWindows();

  static void Reflect(engine::ClassBuilder<UIManager>& b);

 protected:
  void Awake() override;
  void Update() override;
  virtual void _OnWindowInstantiated(UIWindow* window);

 private:
  // The copy made from the key's template, or nullptr; throws when the key has no template.
  engine::GameObject* MakeWindowObject(const std::string& windowName);
};

template <class T>
T* UIManager::FindWindow(const std::string& windowName) const {
  const auto* cached = dicWindows.Find(windowName);
  return cached ? dynamic_cast<T*>(cached->get()) : nullptr;
}

template <class T>
T* UIManager::GetWindow(const std::string& windowName) {
  if (const auto* cached = dicWindows.Find(windowName)) return dynamic_cast<T*>(cached->get());
  engine::GameObject* copy = MakeWindowObject(windowName);
  T* window = copy->GetComponent<T>();
  if (!window) {
    engine::GameObject::Destroy(copy);
    return nullptr;
  }
  _OnWindowInstantiated(window);
  dicWindows.Set(windowName, engine::Handle<UIWindow>(window));
  return window;
}

}  // namespace Quilmar
