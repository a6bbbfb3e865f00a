#pragma once
#include <string>

// The banner that tells the player a save failed, as the controller reaches it: made on its first
// Tell from the catalogue template "UI_SaveNotice" under the window manager's root canvas and kept
// for the run. The banner's component derives from this.
class SaveFailureNotice {
 public:
  virtual ~SaveFailureNotice() = default;

  // Shows `message` from now on over whatever screen is up, the time counted afresh.
  static void Tell(const std::string& message);

 protected:
  virtual void Show(const std::string& message) = 0;
  // The banner of this world, made when `make` and there is none yet; else nullptr without one.
  static SaveFailureNotice* Find(bool make);
};
