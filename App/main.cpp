// Thimbleworth: parses the command line, boots the engine with the first scene, runs the loop.
#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <string>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/SceneManager.h"
#include "Engine/Core/FileService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/FrameStats.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "Engine/Platform/SdlRunner.h"
#include "Engine/Platform/SdlVibration.h"
#include "Engine/Platform/SoftwareScreen.h"
#include "Engine/Platform/Vibration.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/SdlRenderer.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/UI/UIManager.h"
#include "UI/Main/Script/UI_Mainmenu.h"

namespace {

constexpr const char* kFirstScene = "Main";

constexpr const char* kPlayScreen = "UI_HUD";

void OpenWindow(const std::string& window) {
  if (window.empty()) return;
  engine::World::Guarded("opening the window '" + window + "'", [&] {
    auto core = Quilmar::MonoSingleton<Quilmar::CoreController>::instance();
    // The play screen opens as the menu's start button opens it, the menu leaving.
    if (window == kPlayScreen) {
      UI_Mainmenu* menu = core->uiManager->GetWindow<UI_Mainmenu>("UI_Mainmenu");
      if (!menu) throw std::runtime_error("there is no main menu to start the game from");
      menu->OnBtn_StartGame();
      return;
    }
    Quilmar::UIWindow* shown = core->uiManager->GetWindow(window);
    if (!shown) throw std::runtime_error("it is not a window");
    shown->Show();
  });
}

// The last of `frames` frames is written to `screenshot` (when given) just before it is shown.
template <class Runner>
int RunFrames(Runner& runner, int frames, const std::string& screenshot, bool& saved) {
  if (screenshot.empty()) return runner.Run(frames);
  int run = runner.Run(frames - 1);
  if (run < frames - 1) return run;  // quit early: there is no last frame to take
  engine::World::current().Service<engine::Display>().CaptureNextFrame([&](engine::Renderer& renderer) {
    auto* sdl = dynamic_cast<engine::SdlRenderer*>(&renderer);
    saved = sdl && sdl->SaveScreenshot(screenshot);
  });
  return run + runner.Run(1);
}

// Loads the first scene, opens `window` and runs. The game itself starts in the first frame
// (the launcher's start step), so the window opens after it (the settings and the play screen
// need the game's records), counted among the frames.
template <class Runner>
int BootAndRun(Runner& runner, const std::string& window, int frames, const std::string& screenshot, bool& saved) {
  engine::SceneManager::LoadScene(kFirstScene);
  int ran = 0;
  if (!window.empty() && frames != 1) {
    ran = runner.Run(1);
    if (ran < 1) return ran;
    if (frames > 0) --frames;
  }
  OpenWindow(window);
  return ran + RunFrames(runner, frames, screenshot, saved);
}

void PrintHelp() {
  std::cout << "Thimbleworth " << engine::Application::version() << "\n"
            << "Usage: thimbleworth [options]\n"
            << "  --headless        run without a window or sound device (frames of 1/60 s)\n"
            << "  --frames N        run N frames, then quit as closing the window does\n"
            << "  --data-dir DIR    folder for saves and the log (or THIMBLEWORTH_DATA_DIR)\n"
            << "  --font FILE       font file for all text (or THIMBLEWORTH_FONT)\n"
            << "  --window KEY      also open the window of that key at start (e.g. UI_Staff);\n"
            << "                    UI_HUD starts the game as the menu's start button does\n"
            << "  --screenshot FILE write the last frame of a --frames run to FILE as PNG\n"
            << "                    (headless too: then drawn in software at 1280x720)\n"
            << "  --real-time       with --headless: frames of 1/60 s paced to the wall clock\n"
            << "  --frame-stats FILE  every 10 s append the frames' CPU time (mean, max) to FILE\n"
            << "  --help            show this help\n";
}

}  // namespace

int main(int argc, char** argv) {
  bool headless = false;
  int frames = -1;
  std::filesystem::path dataDir;
  std::string font;
  std::string window;
  std::string screenshot;
  std::string frameStats;
  bool realTime = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&](const char* name) -> std::string {
      if (i + 1 >= argc) {
        std::cerr << "thimbleworth: " << name << " needs a value\n";
        std::exit(2);
      }
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      PrintHelp();
      return 0;
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--frames") {
      const std::string v = value("--frames");
      char* end = nullptr;
      const long n = std::strtol(v.c_str(), &end, 10);
      if (!end || *end || n < 0) {
        std::cerr << "thimbleworth: --frames needs a whole number, not '" << v << "'\n";
        return 2;
      }
      frames = static_cast<int>(n);
    } else if (arg == "--data-dir") {
      dataDir = value("--data-dir");
    } else if (arg == "--font") {
      font = value("--font");
    } else if (arg == "--window") {
      window = value("--window");
    } else if (arg == "--screenshot") {
      screenshot = value("--screenshot");
    } else if (arg == "--frame-stats") {
      frameStats = value("--frame-stats");
    } else if (arg == "--real-time") {
      realTime = true;
    } else {
      std::cerr << "thimbleworth: unknown option '" << arg << "' (see --help)\n";
      return 2;
    }
  }

  if (!screenshot.empty() && frames < 1) {
    std::cerr << "thimbleworth: --screenshot needs --frames N (at least 1)\n";
    return 2;
  }

  try {
    dataDir = engine::FileService::PrepareDataFolder(dataDir, engine::Application::UserDataFolder());
  } catch (const std::system_error& e) {
    std::cerr << "thimbleworth: " << e.what() << "\n";
    return 1;
  }
  engine::Paths::SetPersistentDataPath(dataDir);
  engine::Log::SetFile((dataDir / "thimbleworth.log").string());
  engine::Random::Seed(static_cast<uint32_t>(std::time(nullptr)));
  if (!font.empty()) engine::Font::SetOverridePath(font);

  std::unique_ptr<engine::FrameStats> stats;
  if (!frameStats.empty()) {
    stats = std::make_unique<engine::FrameStats>(frameStats);
    if (!stats->valid()) {
      std::cerr << "thimbleworth: cannot write the frame statistics to " << frameStats << "\n";
      return 1;
    }
  }

  int run = 0;
  bool saved = false;
  bool answered = true;
  {
    engine::World world;
    engine::AudioSystem::Open(headless);
    if (!headless) engine::Vibration::Use(std::make_unique<engine::SdlVibration>());
    // The end of a --frames run quits as closing the window does: the game saves first.
    auto finish = [&] {
      if (!engine::Application::IsQuitRequested()) answered = engine::Application::RequestQuit();
    };
    if (headless) {
      std::unique_ptr<engine::SoftwareScreen> screen;
      if (!screenshot.empty()) {
        screen = std::make_unique<engine::SoftwareScreen>(world, 1280, 720);
        if (!screen->valid()) return 1;
      }
      engine::HeadlessRunner runner(world);
      runner.SetFrameStats(stats.get());
      runner.SetRealTime(realTime);
      run = BootAndRun(runner, window, frames < 0 ? INT32_MAX : frames, screenshot, saved);
      finish();
    } else {
      engine::SdlRunner runner(world);
      if (!runner.Open("Thimbleworth", 1280, 720)) return 1;
      runner.SetFrameStats(stats.get());
      run = BootAndRun(runner, window, frames, screenshot, saved);
      finish();
      if (!engine::Application::failure().empty() &&
          SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Thimbleworth", engine::Application::failure().c_str(),
                                   static_cast<SDL_Window*>(runner.window())) != 0)
        engine::Log::Error(std::string("cannot show the message box: ") + SDL_GetError());
    }
  }
  engine::Vibration::Use(nullptr);
  engine::AudioSystem::Close();
  const bool failed = !engine::Application::failure().empty() || !answered;
  engine::Log::Info("quit after " + std::to_string(run) + " frames" + (failed ? " (failed)" : ""));
  engine::Log::SetFile("");
  if (!screenshot.empty() && !saved) {
    std::cerr << "thimbleworth: no screenshot was written to " << screenshot << "\n";
    return 1;
  }
  return failed ? 1 : 0;
}
