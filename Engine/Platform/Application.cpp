#include "Engine/Platform/Application.h"

#include <SDL.h>

#include <cctype>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {
// How the run ends, held by the current world, so a handler that reaches into the world's objects
// never outlives them and a new world starts running.
struct RunEnd {
  bool quit = false;
  bool attended = false;
  bool error = false;
  std::string failure;
  Application::QuitHandler answer;
};
// What the app says about itself.
struct Identity {
  std::string version;
};
RunEnd& End() {
  return World::current().Service<RunEnd>();
}
}  // namespace

void Application::Quit() {
  End().quit = true;
}
bool Application::IsQuitRequested() {
  return End().quit;
}
void Application::ResetQuitRequest() {
  RunEnd& end = End();
  end.quit = false;
  end.error = false;
  end.attended = false;
  end.failure.clear();
}

bool Application::RequestQuit(bool mayAsk) {
  bool ends = true;
  if (World::exists()) {
    if (End().answer) {
      bool answered = false;
      const auto answer = End().answer;  // the handler may replace itself
      World::Guarded("answering the request to quit", [&] {
        ends = answer(mayAsk && End().attended);
        answered = true;
      });
      if (!answered) {
        End().error = true;
        ends = true;
      }
    }
    if (ends) Quit();
  }
  return ends;
}

void Application::SetQuitHandler(QuitHandler handler) {
  End().answer = std::move(handler);
}

void Application::SetAttended(bool attended) {
  End().attended = attended;
}
bool Application::attended() {
  return End().attended;
}

void Application::QuitWithError(const std::string& reason) {
  Log::Error(reason);
  End().error = true;
  Quit();
}

void Application::Fail(const std::string& reason) {
  Log::Error(reason);
  if (End().failure.empty()) End().failure = reason;
  End().error = true;
  Quit();
}

const std::string& Application::failure() {
  return End().failure;
}
bool Application::endsInError() {
  return End().error;
}
const std::string& Application::version() {
  return World::current().Service<Identity>().version;
}
void Application::SetVersion(std::string version) {
  World::current().Service<Identity>().version = std::move(version);
}

std::optional<std::filesystem::path> Application::UserDataFolder(const std::string& organisation,
                                                                 const std::string& app) {
  // SDL makes the folder when it answers.
  char* pref = SDL_GetPrefPath(organisation.c_str(), app.c_str());
  if (!pref) return std::nullopt;
  std::filesystem::path path(pref);
  SDL_free(pref);
  return path;
}

namespace {
// The current world's; a new world opens with the system's handler again.
struct UrlOpenerSlot {
  Application::UrlOpener opener;
};
Application::UrlOpener& Opener() {
  return World::current().Service<UrlOpenerSlot>().opener;
}

bool IsWebAddress(const std::string& url) {
  std::string lower;
  for (char c : url.substr(0, 8)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const bool http = lower.rfind("http://", 0) == 0, https = lower.rfind("https://", 0) == 0;
  // Something after the scheme, and no control characters for a shell or handler to trip on.
  const size_t rest = https ? 8 : 7;
  if ((!http && !https) || url.size() <= rest) return false;
  for (unsigned char c : url)
    if (c < 0x20 || c == 0x7f) return false;
  return true;
}
}  // namespace

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("OpenURL refuses \"" + url + "\": only http:// and https:// addresses are opened");
    return false;
  }
  if (Opener()) return Opener()(url);
  if (SDL_OpenURL(url.c_str()) != 0) {
    Log::Error("OpenURL cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

void Application::SetUrlOpener(UrlOpener opener) {
  Opener() = std::move(opener);
}

}  // namespace engine
