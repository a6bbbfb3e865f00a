// The game's start-up in one process, headless: a fresh world and the first scene, then either
// the launcher's work alone (register the controller, load "player" and "setting", apply the
// settings, make and show the main menu) or the whole first frame, which also draws the menu.
// On a first run (no files) and on a long play's saves (tests/fixtures/late-game). Each iteration
// indexes the catalogue and loads its pictures afresh (a world's assets are its own); loading and
// initialising the shared libraries before main is left out: bench/startup_time.sh times the
// whole process from exec.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "Engine/Content/SceneManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"

namespace {

namespace fs = std::filesystem;

struct StartupFolder {
  fs::path dir;
  explicit StartupFolder(bool withSaves) {
    dir = fs::temp_directory_path() / ("thimbleworth-startup-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    engine::Log::SetEchoToStderr(false);
    if (withSaves) fs::copy(THIMBLEWORTH_LATE_GAME, dir);
  }
  ~StartupFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
    engine::Log::SetEchoToStderr(true);
  }
};

// `drawn`: the whole first frame, menu drawn. Otherwise the launcher's own work alone, up to the
// main menu's Show: the controller started by hand in a scene that has not run a frame.
void BootToMainMenu(benchmark::State& state, bool withSaves, bool drawn) {
  StartupFolder folder(withSaves);
  for (auto _ : state) {
    auto world = std::make_unique<engine::World>();
    engine::Paths::SetPersistentDataPath(folder.dir);
    engine::SceneManager::LoadScene("Main");
    if (drawn)
      engine::HeadlessRunner(*world).RunFrame();
    else
      std::make_shared<ThimbleworthProjectController>()->Start();
    auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
    if (!controller || !controller->saveSetting) state.SkipWithError("the game did not start");
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}

void BM_StartUpToMainMenuShown_FirstRun(benchmark::State& state) {
  BootToMainMenu(state, false, false);
}
BENCHMARK(BM_StartUpToMainMenuShown_FirstRun)->Unit(benchmark::kMillisecond);

void BM_StartUpToMainMenuShown_LongPlay(benchmark::State& state) {
  BootToMainMenu(state, true, false);
}
BENCHMARK(BM_StartUpToMainMenuShown_LongPlay)->Unit(benchmark::kMillisecond);

void BM_FirstFrameWithMainMenu_FirstRun(benchmark::State& state) {
  BootToMainMenu(state, false, true);
}
BENCHMARK(BM_FirstFrameWithMainMenu_FirstRun)->Unit(benchmark::kMillisecond);

void BM_FirstFrameWithMainMenu_LongPlay(benchmark::State& state) {
  BootToMainMenu(state, true, true);
}
BENCHMARK(BM_FirstFrameWithMainMenu_LongPlay)->Unit(benchmark::kMillisecond);

}  // namespace
