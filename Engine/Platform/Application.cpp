#include "Engine/Platform/Application.h"

#include <SDL.h>

#include <cctype>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {
bool gQuit = false;
bool gAttended = false;
bool gError = false;
std::string gFailure;

// Per world, so a handler that reaches into the world's objects never outlives them.
struct QuitHandlerSlot {
  Application::QuitHandler answer;
};
}  // namespace

void Application::Quit() {
  gQuit = true;
}
bool Application::IsQuitRequested() {
  return gQuit;
}
void Application::ResetQuitRequest() {
  gQuit = false;
  gError = false;
  gAttended = false;
  gFailure.clear();
}

bool Application::RequestQuit(bool mayAsk) {
  bool ends = true;
  if (World::exists()) {
    if (auto* handler = World::current().FindService<QuitHandlerSlot>(); handler && handler->answer) {
      bool answered = false;
      const auto answer = handler->answer;  // the handler may replace itself
      World::Guarded("answering the request to quit", [&] {
        ends = answer(mayAsk && gAttended);
        answered = true;
      });
      if (!answered) {
        gError = true;
        ends = true;
      }
    }
  }
  if (ends) Quit();
  return ends;
}

void Application::SetQuitHandler(QuitHandler handler) {
  World::current().Service<QuitHandlerSlot>().answer = std::move(handler);
}

void Application::SetAttended(bool attended) {
  gAttended = attended;
}
bool Application::attended() {
  return gAttended;
}

void Application::QuitWithError(const std::string& reason) {
  Log::Error(reason);
  gError = true;
  Quit();
}

void Application::Fail(const std::string& reason) {
  Log::Error(reason);
  if (gFailure.empty()) gFailure = reason;
  gError = true;
  Quit();
}

const std::string& Application::failure() {
  return gFailure;
}
bool Application::endsInError() {
  return gError;
}
std::string Application::version() {
  return THIMBLEWORTH_VERSION;
}

std::optional<std::filesystem::path> Application::UserDataFolder() {
  // SDL makes the folder when it answers.
  char* pref = SDL_GetPrefPath("Quilmar", "Thimbleworth");
  if (!pref) return std::nullopt;
  std::filesystem::path path(pref);
  SDL_free(pref);
  return path;
}

namespace {
Application::UrlOpener& Opener() {
  static Application::UrlOpener opener;
  return opener;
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
