#pragma once
#include <stdexcept>
#include <string>

#include "Runtime/Core/CoreController.h"
#include "Runtime/UI/UIManager.h"
#include "Runtime/UI/UIWindow.h"

// The core object's windows by key, as the controller and every screen ask for them. A window is
// made on its first Get and kept for the run (the window manager's rules); the reference stays
// valid until the window's object is destroyed.
class GameWindows {
 public:
  // The window of that key, made on its first request; throws when it is not a T.
  template <class T = Quilmar::UIWindow>
  static T& Get(const std::string& key) {
    T* window = Manager().GetWindow<T>(key);
    if (!window) throw std::runtime_error("the window '" + key + "' is not of the class its callers need");
    return *window;
  }
  // The window of that key when it has been made and is a T, else nullptr; never makes one.
  template <class T = Quilmar::UIWindow>
  static T* Find(const std::string& key) {
    return Manager().FindWindow<T>(key);
  }
  // The core object's window manager; throws when there is none.
  static Quilmar::UIManager& Manager() {
    auto core = Quilmar::MonoSingleton<Quilmar::CoreController>::instance();
    if (!core || !core->uiManager) throw std::runtime_error("there is no window manager");
    return *core->uiManager;
  }
};
