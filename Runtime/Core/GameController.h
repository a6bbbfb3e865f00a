#pragma once
#include <memory>

namespace Quilmar {

// Base of the game's controllers: plain objects that the game manager ticks once per frame
// while they are registered and running. The manager's list owns them.
class GameController : public std::enable_shared_from_this<GameController> {
 public:
  bool running = false;

  virtual ~GameController() = default;
  // Running, then registered with the game manager (which comes up here if it has not yet).
  // The controller must be owned by a shared_ptr: otherwise this throws std::logic_error and
  // leaves it not running. An override calls the base first.
  virtual void Start();
  virtual void Update() {}
  // Not running, then unregistered.
  virtual void End();
};

}  // namespace Quilmar
