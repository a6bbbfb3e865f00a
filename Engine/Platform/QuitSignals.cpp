#include "Engine/Platform/QuitSignals.h"

#include <SDL.h>
#include <signal.h>
#include <string.h>

#include <string>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Application.h"

namespace engine {
namespace {
volatile sig_atomic_t gNoted = 0;

void Note(int signal) {
  gNoted = signal;
}
}  // namespace

void QuitSignals::Install() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // A save being written when the signal comes goes on to its end.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

int QuitSignals::Take() {
  const int signal = gNoted;
  gNoted = 0;
  return signal;
}

bool QuitSignals::Answer() {
  const int signal = Take();
  if (signal == 0) return false;
  if (Application::IsQuitRequested()) return true;  // already on its way out, saved or not
  Log::Info(std::string("asked to quit by SIG") + sigabbrev_np(signal) + "[" + std::to_string(signal) + "]");
  Application::RequestQuit(false);
  return true;
}

}  // namespace engine
