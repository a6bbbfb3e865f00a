#pragma once
#include <string>

namespace engine {

// The running application: quitting and its version.
class Application {
 public:
  // Asks the loop to end after the current frame, exactly as closing the window does.
  static void Quit();
  static bool IsQuitRequested();
  static void ResetQuitRequest();
  // The application's version string ("0.1.0").
  static std::string version();
};

}  // namespace engine
