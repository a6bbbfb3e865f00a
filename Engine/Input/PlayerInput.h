#pragma once
#include <memory>
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Signal.h"
#include "Engine/Input/InputActionAsset.h"

namespace engine {

// A player's input: works on its own copy of an actions asset, with one current action map,
// and reports every callback of every action of that map through onActionTriggered, in the
// input phase of each frame (events in arrival order). A button action reports started then
// performed on the press and cancelled on the release, a press action performed on the press
// alone; disabling the player cancels what is
// in progress, except while the world is torn down, when nothing is reported. A subscriber
// that throws is logged at error level; the other subscribers and the next callbacks run
// normally.
class PlayerInput : public Component {
 public:
  // The subscribers to every callback, on the signal type: one added during a callback hears
  // the next one; one whose token is dropped, or whose owner is destroyed, stops at once.
  class ActionEvent {
   public:
    using Handler = OwnedCall<const CallbackContext&>;
    using Token = Signal<const CallbackContext&>::Token;
    // Subscribes for as long as the token is held.
    [[nodiscard]] Token Add(Handler handler) { return subscribers_.Connect(std::move(handler)); }
    size_t size() const { return subscribers_.size(); }

   private:
    friend class PlayerInput;
    void Raise(const CallbackContext& context, const PlayerInput& owner);
    Signal<const CallbackContext&> subscribers_;
  };

  // Content: the actions asset (replaced by this player's copy when it wakes) and the map that
  // is current at first ("" for the first map).
  std::shared_ptr<InputActionAsset> actions;
  std::string defaultActionMap = "GamePlay";

  ActionEvent onActionTriggered;

  // nullptr while there is none (no asset, or the default map does not exist).
  InputActionMap* currentActionMap() const;
  // Makes the map of that exact name current; actions in progress in the old map report
  // cancelled. A name with no map logs an error and keeps the current map.
  void SwitchCurrentActionMap(const std::string& mapName);

  static void Reflect(ClassBuilder<PlayerInput>& b);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void ProcessFrame();
  void Emit(const CallbackContext& context);
  std::string where() const;
  InputAction::Emit emit_;
  std::string currentMapName_;
  bool hasCurrentMap_ = false;
  Signal<>::Token hook_;
};

}  // namespace engine
