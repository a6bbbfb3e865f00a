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
  // Clears the quit request and a recorded failure (tests, between worlds).
  static void ResetQuitRequest();

  // Something outside the game asks it to end: the window is being closed, or a --frames run
  // has run its frames. The current world's quit handler answers first (the game saves there),
  // then the loop ends as with Quit(). A failing handler is logged and the loop ends all the
  // same; the result says whether the handler went through.
  static bool RequestQuit();
  // What answers RequestQuit in the current world; it goes with that world.
  static void SetQuitHandler(std::function<void()> handler);

  // Ends the run because it cannot go on: logs `reason` as an error, quits without asking the
  // quit handler (nothing is saved), and the app then reports it and exits with a failure.
  static void Fail(const std::string& reason);
  // The reason given to Fail, or "" while nothing failed.
  static const std::string& failure();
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
