#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The running application: quitting, its version and opening web addresses.
class Application {
 public:
  // Asks the loop to end after the current frame, exactly as closing the window does.
  static void Quit();
  static bool IsQuitRequested();
  static void ResetQuitRequest();
  // The application's version string ("0.1.0").
  static std::string version();
  // The platform's per-user folder for the app's data (SDL_GetPrefPath), none when the
  // platform has none.
  static std::optional<std::filesystem::path> UserDataFolder();

  // Opens an http:// or https:// address with the system's handler (SDL_OpenURL); anything
  // else is refused with a logged error. Returns whether the address was handed over.
  static bool OpenURL(const std::string& url);
  // Replaces what receives accepted addresses (tests: record instead of opening a browser);
  // nullptr restores the system's handler.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener);
};

}  // namespace engine
