#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace engine {

// The running application: quitting, its version and opening web addresses. What a run holds
// (the quit request, the failure, the handlers) belongs to the current world and goes with it.
class Application {
 public:
  // Asks the loop to end after the current frame.
  static void Quit();
  static bool IsQuitRequested();
  // Clears the quit request, a recorded failure or error and the attended flag (a new world starts
  // clear; tests that quit twice in one world call this between the quits).
  static void ResetQuitRequest();

  // Something outside the game asks it to end: the window is being closed, a quit signal came
  // (SIGTERM, SIGINT, SIGHUP), or a --frames run has run its frames. The current world's quit
  // handler answers first (the game saves there): true lets the loop end as with Quit(); false
  // keeps the game running (it asked the player, who may still quit). `mayAsk`: the request
  // comes from the player at the window (its close button), so the handler may ask back when
  // someone is there to answer (attended()); a signal or the end of a run never asks. A failing
  // handler is logged and the run ends in error. The result says whether the loop ends.
  static bool RequestQuit(bool mayAsk = false);
  // What answers RequestQuit in the current world; it goes with that world.
  using QuitHandler = std::function<bool(bool mayAsk)>;
  static void SetQuitHandler(QuitHandler handler);

  // A player sits at a window and can answer a question (the windowed app); false headless.
  static void SetAttended(bool attended);
  static bool attended();

  // Ends the run in error without anything to show: logs `reason`, quits, and the app exits
  // with a failure status (a save that failed at the quit).
  static void QuitWithError(const std::string& reason);
  // Ends the run because it cannot go on: logs `reason` as an error, quits without asking the
  // quit handler (nothing is saved), and the app then shows the reason and exits with a failure.
  static void Fail(const std::string& reason);
  // The reason given to Fail, or "" while nothing failed.
  static const std::string& failure();
  // Fail or QuitWithError was called: the run ends with a failure status.
  static bool endsInError();
  // The application's version string ("0.1.0"), as the app gave it to the current world; ""
  // until it does.
  static const std::string& version();
  static void SetVersion(std::string version);
  // The platform's per-user folder for the data of the app `app` by `organisation`
  // (SDL_GetPrefPath), none when the platform has none.
  static std::optional<std::filesystem::path> UserDataFolder(const std::string& organisation, const std::string& app);

  // Opens an http:// or https:// address with the system's handler (SDL_OpenURL); anything
  // else is refused with a logged error. Returns whether the address was handed over.
  static bool OpenURL(const std::string& url);
  // Replaces what receives accepted addresses (tests: record instead of opening a browser);
  // nullptr restores the system's handler.
  using UrlOpener = std::function<bool(const std::string& url)>;
  static void SetUrlOpener(UrlOpener opener);
};

}  // namespace engine
