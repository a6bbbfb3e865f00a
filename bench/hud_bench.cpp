// The play screen's hot paths on the real content, headless.
//
// BM_QueueDrain: characters per second through the play screen's per-frame step (a catcoin, the
// character hook with a corrector in it, the match, the floating echo, completions) for a burst
// of characters from four positions, as three cats and a key give them. BM_QueueDrainFloor: the
// same pops off the same queue and the same big-integer increments, nothing else; the ratio of
// the two is the loop's cost over the bare minimum.
//
// BM_LateGameFrame: one whole frame of 1/60 s of the late game (tests/fixtures/late-game: three
// cats at 10^5 characters a second each, six items started, every text owned, floating texts
// rising), drawn into the headless renderer, which has no present. BM_LateGameFrame_Software: the
// same frame drawn in pixels by SDL's software renderer into a 1280x720 surface (the headless
// screenshot's screen). BM_QueueDrain plays the same record without its cats.
#include <benchmark/benchmark.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "Engine/Content/SceneManager.h"
#include "Engine/Core/BigInteger.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "Engine/Platform/SoftwareScreen.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/Main/Script/UI_Mainmenu.h"

namespace {

namespace fs = std::filesystem;

// The per-frame step is the engine's to call; this reaches it as a derived class may.
struct HudStep : UI_HUD {
  static constexpr void (UI_HUD::*update)() = &HudStep::Update;
};

constexpr int kBurst = 4096;
const glm::vec3 kPositions[4] = {{100, 500, 0}, {100, 350, 0}, {100, 200, 0}, {960, 300, 0}};

// The late game started on the play screen, in a data folder of its own; without its cats or
// its items when asked.
class PlayingGame {
 public:
  PlayingGame(bool cats, bool items, bool software = false) {
    dir_ = fs::temp_directory_path() / ("thimbleworth-hud-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir_);
    fs::copy(THIMBLEWORTH_LATE_GAME, dir_);
    engine::Log::SetEchoToStderr(false);
    world_ = std::make_unique<engine::World>();
    engine::Paths::SetPersistentDataPath(dir_);
    engine::Random::Seed(11);
    if (software)
      screen_ = std::make_unique<engine::SoftwareScreen>(*world_, 1280, 720);
    else
      world_->Service<engine::Display>().SetRenderer(std::make_unique<engine::HeadlessRenderer>(glm::ivec2(1280, 720)));
    runner_ = std::make_unique<engine::HeadlessRunner>(*world_);
    engine::SceneManager::LoadScene("Main");
    runner_->RunFrame();
    auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
    if (!controller) return;
    SaveDataPlayer& player = *controller->savePlayer;
    if (!cats) player.cats.clear();
    if (!items) player.items.clear();
    auto& windows = *Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager;
    windows.GetWindow<UI_Mainmenu>("UI_Mainmenu")->OnBtn_StartGame();
    hud_ = windows.GetWindow<UI_HUD>("UI_HUD");
    for (int i = 0; i < 60; ++i) runner_->RunFrame();  // the opening ends: the items start
  }
  ~PlayingGame() {
    runner_.reset();
    screen_.reset();
    world_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
    engine::Log::SetEchoToStderr(true);
  }
  UI_HUD* hud() const { return hud_ && hud_->showing() ? hud_ : nullptr; }
  engine::HeadlessRunner& runner() { return *runner_; }

 private:
  fs::path dir_;
  std::unique_ptr<engine::World> world_;
  std::unique_ptr<engine::SoftwareScreen> screen_;
  std::unique_ptr<engine::HeadlessRunner> runner_;
  UI_HUD* hud_ = nullptr;
};

// Arg 1: every item owned, so the character hook holds the corrector; 0: no item, no hook.
void BM_QueueDrain(benchmark::State& state) {
  PlayingGame game(false, state.range(0) != 0);
  UI_HUD* hud = game.hud();
  if (!hud) {
    state.SkipWithError("the play screen did not open");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    // A frame between bursts, as in play, so that the floating texts rise, end and go back to
    // their pool; the burst arrives after it and waits for the measured step.
    game.runner().RunFrame();
    for (int i = 0; i < kBurst; ++i) hud->TypeIn(kPositions[i & 3], UI_HUD::KEYBOARD_KEYS[(i * 7) % 26]);
    state.ResumeTiming();
    (hud->*HudStep::update)();
  }
  state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_QueueDrain)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

void BM_QueueDrainFloor(benchmark::State& state) {
  std::deque<UI_HUD::TypeInCharData> queue;
  engine::BigInteger coins("123456789012345678901234567890");
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < kBurst; ++i) queue.push_back({UI_HUD::KEYBOARD_KEYS[(i * 7) % 26], kPositions[i & 3]});
    state.ResumeTiming();
    while (!queue.empty()) {
      const UI_HUD::TypeInCharData entry = queue.front();
      queue.pop_front();
      benchmark::DoNotOptimize(entry);
      coins += 1;
    }
    benchmark::DoNotOptimize(coins);
  }
  state.SetItemsProcessed(state.iterations() * kBurst);
}
BENCHMARK(BM_QueueDrainFloor)->Unit(benchmark::kMicrosecond);

void BM_LateGameFrame(benchmark::State& state) {
  PlayingGame game(true, true);
  if (!game.hud()) {
    state.SkipWithError("the play screen did not open");
    return;
  }
  for (int i = 0; i < 120; ++i) game.runner().RunFrame();  // floats in flight, pools grown
  for (auto _ : state) game.runner().RunFrame();
}
BENCHMARK(BM_LateGameFrame)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_LateGameFrame_Software(benchmark::State& state) {
  PlayingGame game(true, true, true);
  if (!game.hud()) {
    state.SkipWithError("the play screen did not open");
    return;
  }
  for (int i = 0; i < 120; ++i) game.runner().RunFrame();
  for (auto _ : state) game.runner().RunFrame();
}
BENCHMARK(BM_LateGameFrame_Software)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
