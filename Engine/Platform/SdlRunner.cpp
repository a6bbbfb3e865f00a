/*
 * Brings up SDL video, a window and its renderer, then drives the world from the window's events
 * and the performance counter. Open hands the renderer to the world's Display and must succeed
 * before Run, which uses the window. Each pass of Run drains events, answers signals, decides on
 * drawing, steps the world and sleeps off the spare time. The destructor undoes what Open reached,
 * in reverse order.
 */
#include "Engine/Platform/SdlRunner.h"

#include <SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/SdlInputAdapter.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/FrameStats.h"
#include "Engine/Platform/QuitSignals.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/SdlRenderer.h"

namespace engine {

SdlRunner::~SdlRunner() {
  // The renderer draws into the window, so it goes first; the world may already have ended by now.
  if (World::exists()) World::current().Service<Display>().SetRenderer(nullptr);
  if (window_) SDL_DestroyWindow(window_);
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

namespace {
// SDL falls back to a driver that shows nothing when there is no display; a game nobody can see
// would run until killed. Those drivers are used only when asked for by name.
std::string MissingDisplay() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return "no video driver started";
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  // The comparison ignores case: with the dummy driver running, SDL_VIDEODRIVER=DUMMY passes,
  // while an unset variable reports a missing display.
  if (asked && SDL_strcasecmp(asked, driver) == 0) return "";
  return "there is no display to open a window on (DISPLAY and WAYLAND_DISPLAY name none)";
}
}  // namespace

bool SdlRunner::Open(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    failure_ = std::string("cannot start the video system: ") + SDL_GetError();
    Log::Error(failure_);
    return false;
  }
  // Set before the later checks, so the destructor shuts the subsystems down even when Open fails
  // further on.
  sdlStarted_ = true;
  if (failure_ = MissingDisplay(); !failure_.empty()) {
    Log::Error(failure_);
    return false;
  }
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    failure_ = std::string("cannot open the window: ") + SDL_GetError();
    Log::Error(failure_);
    return false;
  }
  // From here the destructor owns the window, also when no renderer can be made for it.
  window_ = window;
  auto renderer = SdlRenderer::ForWindow(window);
  if (!renderer) {
    failure_ = "cannot create a renderer for the window";
    Log::Error(failure_);
    return false;
  }
  int w = width, h = height;
  // On a high-DPI display the output has more pixels than the window size asked for, and the world
  // is given pixels.
  SDL_GetRendererOutputSize(SDL_GetRenderer(window), &w, &h);
  world_.SetScreenSize(w, h);
  world_.Service<Display>().SetRenderer(std::move(renderer));
  return true;
}

int SdlRunner::Run(int frames) {
  SDL_Window* window = window_;
  Uint64 last = SDL_GetPerformanceCounter();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  int run = 0;
  while ((frames < 0 || run < frames) && !Application::IsQuitRequested()) {
    BeginInputFrame();
    SDL_Event event;
    // The whole queue is emptied before the step, so the world sees all input that has arrived for
    // this frame.
    while (SDL_PollEvent(&event)) {
      // The window's close button: the player is there, so the game may ask back.
      if (event.type == SDL_QUIT && !Application::IsQuitRequested()) Application::RequestQuit(true);
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int w = event.window.data1, h = event.window.data2;
        // The event carries window units; the renderer's pixel size replaces them when there is a
        // renderer.
        if (SDL_Renderer* r = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(r, &w, &h);
        world_.SetScreenSize(w, h);
      }
      TranslateSdlEvent(&event);
    }
    QuitSignals::Answer();
    // Asked again because the events or a signal may have ended the run since the loop's own test;
    // no further frame is stepped then.
    if (Application::IsQuitRequested()) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // Measured from frame start to frame start, so the previous frame's sleep counts as game time.
    const float dt = static_cast<float>(static_cast<double>(now - last) / frequency);
    last = now;
    // Comes before Step, so the Display knows whether to draw when the frame runs.
    PaceDrawing(now);
    if (stats_) stats_->BeginFrame();
    world_.Step(dt);
    if (stats_) stats_->EndFrame();
    ++run;
    WaitForNextFrame(now);
  }
  return run;
}

void SdlRunner::PaceDrawing(uint64_t now) {
  const Uint32 flags = SDL_GetWindowFlags(window_);
  DrawPacer::Window state;
  state.shown = !(flags & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
  state.focused = (flags & SDL_WINDOW_INPUT_FOCUS) != 0;
  const double seconds = static_cast<double>(now) / static_cast<double>(SDL_GetPerformanceFrequency());
  world_.Service<Display>().SetDrawing(pacer_.ShouldDraw(state, seconds));
}

void SdlRunner::WaitForNextFrame(uint64_t start) const {
  // Without vsync, or on a frame not drawn, keep to about 60 frames per second rather than spin.
  const double spent =
      static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(SDL_GetPerformanceFrequency());
  // The cast drops the fraction, so the request never exceeds what is left: 4 ms spent leaves
  // 12.67 ms and asks for 12.
  if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
}

}  // namespace engine
