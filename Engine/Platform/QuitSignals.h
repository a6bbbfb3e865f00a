#pragma once

namespace engine {

// SIGTERM, SIGINT and SIGHUP are how a session, a terminal or a service manager asks a program to
// quit; the game treats each as a quit from outside, in a window and headless alike. The handler
// only notes the signal; the runners take it at their next frame and ask the game to quit (it
// saves, never asks the player). SIGKILL cannot be caught: a killed game writes nothing.
class QuitSignals {
 public:
  // Installs the handler (and keeps SDL's own off these signals); once, before SDL starts.
  static void Install();
  // The signal noted since the last call, or 0; each signal is taken once.
  static int Take();
  // Takes a noted signal and asks the game to quit as from outside (Application::RequestQuit
  // without asking the player); the runners call it every frame. True when there was one.
  static bool Answer();
};

}  // namespace engine
