#pragma once
#include <memory>
#include <typeinfo>
#include <vector>

#include "Runtime/Common/MonoGlobalSingleton.h"
#include "Runtime/Core/GameController.h"

namespace Quilmar {

// The global game manager: created on first demand with the core object as its child, lives for
// the whole run, and ticks the registered controllers each frame, the last registered first.
class GameManager : public MonoGlobalSingleton<GameManager> {
 public:
  // In registration order; the same controller may stand in it more than once.
  std::vector<std::shared_ptr<GameController>> gameControllers;

  void RegisterController(std::shared_ptr<GameController> controller);
  // Removes the first entry that is this controller.
  void UnRegisterController(const GameController* controller);

  // The first registered controller that is a T, or nullptr.
  template <class T>
  T* GetController() const {
    // The items ask for every typed character, and a cast walk costs: a class once found to be a
    // T is known by its exact type from then on (a fact of the classes, not of the run).
    static const std::type_info* known = &typeid(T);
    for (const auto& c : gameControllers) {
      if (!c) continue;
      const std::type_info& type = typeid(*c);
      if (type == *known || type == typeid(T)) return static_cast<T*>(c.get());
      if (auto* t = dynamic_cast<T*>(c.get())) {
        known = &type;
        return t;
      }
    }
    return nullptr;
  }

  static void Reflect(engine::ClassBuilder<GameManager>& b);

 protected:
  void Awake() override;
  void Update() override;
};

}  // namespace Quilmar
