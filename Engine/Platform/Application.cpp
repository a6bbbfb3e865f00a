#include "Engine/Platform/Application.h"

namespace engine {
namespace {
bool gQuit = false;
}

void Application::Quit() { gQuit = true; }
bool Application::IsQuitRequested() { return gQuit; }
void Application::ResetQuitRequest() { gQuit = false; }
std::string Application::version() { return THIMBLEWORTH_VERSION; }

}  // namespace engine
