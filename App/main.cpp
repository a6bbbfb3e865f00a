// Thimbleworth: parses the command line, boots the engine with the first scene, runs the loop.
#include <charconv>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/SceneManager.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/FileService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/FrameStats.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "Engine/Platform/MessageScreen.h"
#include "Engine/Platform/QuitSignals.h"
#include "Engine/Platform/SdlRunner.h"
#include "Engine/Platform/SdlVibration.h"
#include "Engine/Platform/SoftwareScreen.h"
#include "Engine/Platform/Vibration.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/SdlRenderer.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/UI/UIManager.h"
#include "UI/Main/Script/UI_Mainmenu.h"

namespace {

constexpr const char* kFirstScene = "Main";

// What the engine is told about the game: who makes it (the per-user data folder), the folder
// of its installed content, and the environment variables a player may set.
constexpr const char* kOrganisation = "Quilmar";
constexpr const char* kGameName = "Thimbleworth";
constexpr const char* kInstallFolder = "thimbleworth";
constexpr const char* kInstalledMarker = "Scenes/Main.json";
constexpr const char* kDataDirVariable = "THIMBLEWORTH_DATA_DIR";
constexpr const char* kDataDirFallback = "thimbleworth-data";  // in the working folder
constexpr const char* kFontVariable = "THIMBLEWORTH_FONT";

constexpr const char* kPlayScreen = "UI_HUD";
constexpr const char* kLockFile = "thimbleworth.lock";
constexpr const char* kLogFile = "thimbleworth.log";

// The game's window, and the software screen of a headless screenshot.
constexpr const char* kWindowTitle = "Thimbleworth";
constexpr int kWindowWidth = 1280, kWindowHeight = 720;

// Exit statuses.
constexpr int kDone = 0;
constexpr int kFailed = 1;  // the run could not start or go on, or its last save failed
constexpr int kUsage = 2;   // the command line asks for something that cannot be

struct Options {
  bool headless = false;
  int frames = -1;  // -1: until quit
  std::filesystem::path dataDir;
  std::string font;
  std::string window;
  std::string screenshot;
  std::string frameStats;
  bool realTime = false;
};

// What the command line asks for: a run with its options, the help, or nothing, because of
// `refusal` (one line saying what is wrong). Only main prints and picks the exit status.
struct CommandLine {
  enum class Ask { Run, Help, Refused };
  Ask ask = Ask::Run;
  Options options;
  std::string refusal;
};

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
  std::cout << kGameName << " " << THIMBLEWORTH_VERSION << "\n"
            << "Usage: thimbleworth [options]\n"
            << "  --headless        run without a window or sound device (frames of 1/60 s)\n"
            << "  --frames N        run N frames (1 to 2147483647), then quit as closing the window does\n"
            << "  --data-dir DIR    folder for saves and the log (or THIMBLEWORTH_DATA_DIR); one\n"
            << "                    running game per folder\n"
            << "  --font FILE       font file for all text (or THIMBLEWORTH_FONT)\n"
            << "  --window KEY      also open the window of that key at start (e.g. UI_Staff);\n"
            << "                    UI_HUD starts the game as the menu's start button does\n"
            << "  --screenshot FILE write the last frame of a --frames run to FILE as PNG\n"
            << "                    (headless too: then drawn in software at " << kWindowWidth << "x" << kWindowHeight
            << ")\n"
            << "  --real-time       with --headless: frames of 1/60 s paced to the wall clock\n"
            << "  --frame-stats FILE  every 10 s append the frames' CPU time (mean, max) to FILE\n"
            << "  --help            show this help\n"
            << "SIGTERM, SIGINT and SIGHUP quit as closing the window does (the game saves first).\n";
}

// A whole number from 1 to INT_MAX, nothing else (no sign, no blanks, no leading garbage).
std::optional<int> FrameCount(const std::string& text) {
  if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 1) return std::nullopt;
  return value;
}

// Reads the options in order; the first --help, or the first thing wrong, ends the reading.
CommandLine ParseCommandLine(int argc, char** argv) {
  CommandLine line;
  Options& options = line.options;
  auto refuse = [&line](std::string why) {
    line.ask = CommandLine::Ask::Refused;
    line.refusal = std::move(why);
    return line;
  };
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      line.ask = CommandLine::Ask::Help;
      return line;
    }
    if (arg == "--headless" || arg == "--real-time") {
      (arg == "--headless" ? options.headless : options.realTime) = true;
      continue;
    }
    std::string* text = arg == "--font"          ? &options.font
                        : arg == "--window"      ? &options.window
                        : arg == "--screenshot"  ? &options.screenshot
                        : arg == "--frame-stats" ? &options.frameStats
                                                 : nullptr;
    if (!text && arg != "--frames" && arg != "--data-dir") return refuse("unknown option '" + arg + "' (see --help)");
    if (i + 1 >= argc) return refuse(arg + " needs a value");
    const std::string value = argv[++i];
    if (text) {
      *text = value;
    } else if (arg == "--frames") {
      const auto n = FrameCount(value);
      if (!n)
        return refuse("--frames needs a whole number from 1 to " + std::to_string(INT_MAX) + ", not '" + value + "'");
      options.frames = *n;
    } else {
      if (value.empty()) return refuse("--data-dir needs a folder, not an empty name");
      options.dataDir = value;
    }
  }
  if (!options.screenshot.empty() && options.frames < 1) return refuse("--screenshot needs --frames N (at least 1)");
  return line;
}

// A key of the catalogue whose template is a window.
bool IsWindowKey(const std::string& key) {
  auto templ = engine::AssetCatalogue::LoadAsset<engine::Template>(key);
  return templ && templ->root() && templ->root()->GetComponent<Quilmar::UIWindow>();
}

// A window of the game's own showing `words` until the player closes it (nothing without a
// display: the words have gone to standard error already).
void ShowInWindow(engine::World& world, engine::SdlRunner* open, const std::string& words) {
  std::unique_ptr<engine::SdlRunner> own;
  if (!open) {
    own = std::make_unique<engine::SdlRunner>(world);
    if (!own->Open(kWindowTitle, kWindowWidth, kWindowHeight)) return;
    open = own.get();
  }
  if (engine::Renderer* renderer = world.Service<engine::Display>().renderer())
    engine::MessageScreen::ShowUntilDismissed(*renderer, words);
}

// Another game holds the folder: tell the player and touch nothing there but the log.
int FolderInUse(const Options& options, engine::World& world, const std::filesystem::path& dataDir) {
  const std::string words = "这个存档文件夹正在被另一个运行中的游戏使用，请先关闭那个游戏再打开：\n" + dataDir.string();
  engine::Log::Error("存档文件夹正在被另一个运行中的游戏使用，本次启动没有写入任何存档: " + dataDir.string());
  engine::Log::SetFile("");  // that line is all this start adds to the folder
  std::cerr << "thimbleworth: the data folder " << dataDir.string()
            << " is in use by another running game; quit that one first, or give this one another --data-dir\n";
  if (!options.headless) ShowInWindow(world, nullptr, words);
  return kFailed;
}

template <class Runner>
int BootAndFinish(Runner& runner, const Options& options, bool& saved) {
  const int run =
      BootAndRun(runner, options.window, options.frames < 0 && options.headless ? INT32_MAX : options.frames,
                 options.screenshot, saved);
  // The end of a --frames run quits as closing the window does: the game saves first.
  if (!engine::Application::IsQuitRequested()) engine::Application::RequestQuit(false);
  return run;
}

int RunGame(const Options& options) {
  engine::World world;
  engine::Application::SetVersion(THIMBLEWORTH_VERSION);
  // An installed game (cmake --install) reads only its installed content, generated sounds
  // included; a binary in the build tree reads the build's.
  if (auto installed = engine::Paths::InstalledContent(kInstallFolder, kInstalledMarker))
    engine::Paths::SetContentRoots({*installed});
  engine::Font::SetPathVariable(kFontVariable);
  if (!options.window.empty() && !IsWindowKey(options.window)) {
    std::cerr << "thimbleworth: --window " << options.window << ": no window has that key (see --help)\n";
    return kUsage;
  }
  std::filesystem::path dataDir;
  try {
    dataDir = engine::FileService::PrepareDataFolder(options.dataDir, {kDataDirVariable, kDataDirFallback}, [] {
      return engine::Application::UserDataFolder(kOrganisation, kGameName);
    });
  } catch (const std::system_error& e) {
    std::cerr << "thimbleworth: " << e.what() << "\n";
    return kFailed;
  }
  engine::Paths::SetPersistentDataPath(dataDir);
  // Held until the run ends, through the quit's saves.
  const engine::FileLock lock = engine::FileService::current().Lock(dataDir / kLockFile);
  engine::Log::SetFile((dataDir / kLogFile).string());
  if (lock.status() == engine::FileLock::Status::InUse) return FolderInUse(options, world, dataDir);
  if (lock.held())
    engine::FileService::current().RemoveUnfinishedWrites(dataDir);
  else
    engine::Log::Error("cannot lock the data folder, so a second game on it would go unnoticed: " + lock.failure());
  engine::Random::Seed(static_cast<uint32_t>(std::time(nullptr)));
  if (!options.font.empty()) engine::Font::SetOverridePath(options.font);

  std::unique_ptr<engine::FrameStats> stats;
  if (!options.frameStats.empty()) {
    stats = std::make_unique<engine::FrameStats>(options.frameStats);
    if (!stats->valid()) {
      std::cerr << "thimbleworth: cannot write the frame statistics to " << options.frameStats << "\n";
      return kFailed;
    }
  }

  int run = 0;
  bool saved = false;
  engine::AudioSystem::Open(options.headless);
  if (options.headless) {
    std::unique_ptr<engine::SoftwareScreen> screen;
    if (!options.screenshot.empty()) {
      screen = std::make_unique<engine::SoftwareScreen>(world, kWindowWidth, kWindowHeight);
      if (!screen->valid()) return kFailed;
    }
    engine::HeadlessRunner runner(world);
    runner.SetFrameStats(stats.get());
    runner.SetRealTime(options.realTime);
    run = BootAndFinish(runner, options, saved);
  } else {
    engine::Vibration::Use(std::make_unique<engine::SdlVibration>());
    engine::SdlRunner runner(world);
    if (!runner.Open(kWindowTitle, kWindowWidth, kWindowHeight)) {
      std::cerr << "thimbleworth: cannot open the game's window: " << runner.failure()
                << ". Start it with --headless to run without a window.\n";
      return kFailed;
    }
    engine::Application::SetAttended(true);
    runner.SetFrameStats(stats.get());
    run = BootAndFinish(runner, options, saved);
    if (!engine::Application::failure().empty()) ShowInWindow(world, &runner, engine::Application::failure());
  }
  const bool failed = engine::Application::endsInError();
  engine::Log::Info("quit after " + std::to_string(run) + " frames" + (failed ? " (failed)" : ""));
  if (!options.screenshot.empty() && !saved) {
    std::cerr << "thimbleworth: no screenshot was written to " << options.screenshot << "\n";
    return kFailed;
  }
  return failed ? kFailed : kDone;
}

}  // namespace

int main(int argc, char** argv) {
  const CommandLine line = ParseCommandLine(argc, argv);
  switch (line.ask) {
    case CommandLine::Ask::Help:
      PrintHelp();
      return kDone;
    case CommandLine::Ask::Refused:
      std::cerr << "thimbleworth: " << line.refusal << "\n";
      return kUsage;
    case CommandLine::Ask::Run:
      break;
  }
  engine::QuitSignals::Install();
  // The world, and with it the sound output and the vibration motor, has gone by now.
  const int status = RunGame(line.options);
  engine::Log::SetFile("");
  return status;
}
