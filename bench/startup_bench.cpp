// The game's start-up in one process, headless: a fresh world, the first scene, and the first
// frame, in which the launcher registers the controller, loads "player" and "setting", applies
// the settings and asks for the main menu. Measured on a first run (no files) and on a long
// play's saves. The whole process, from exec to exit, is timed by bench/startup_time.sh.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Content/SceneManager.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "GameData/_Script/StaticData/CatData.h"
#include "GameData/_Script/StaticData/ItemData.h"
#include "GameData/_Script/StaticData/TextTemplateData.h"
#include "Runtime/Common/SaveData.h"
#include "Runtime/Core/GameManager.h"
#include "Script/SaveDataPlayer.h"
#include "Script/SaveDataSetting.h"
#include "Script/ThimbleworthProjectController.h"

namespace {

namespace fs = std::filesystem;

struct StartupFolder {
  fs::path dir;
  explicit StartupFolder(bool withSaves) {
    dir = fs::temp_directory_path() / ("thimbleworth-startup-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    engine::Paths::SetPersistentDataPath(dir);
    engine::Log::SetEchoToStderr(false);
    if (withSaves) WriteLongPlay();
  }
  ~StartupFolder() {
    std::error_code ec;
    fs::remove_all(dir, ec);
    engine::Log::SetEchoToStderr(true);
  }
  // Three cats, every item, every text owned.
  static void WriteLongPlay() {
    engine::World world;
    auto record = Quilmar::SaveDataHelper::NewSave<SaveDataPlayer>();
    record->catCoins = engine::BigInteger("1234567890123456789012345678901234567890");
    for (const auto& [name, data] : CatData::datas()) {
      auto cat = std::make_shared<Cat>();
      cat->SetUp(data);
      record->cats.push_back(cat);
    }
    for (const auto& [name, data] : ItemData::datas()) record->items.push_back(Item::CreateItem(data));
    for (const auto& [name, data] : TextTemplateData::datas()) record->textTemplate->AddTemplate(data);
    record->textTemplate->Done();
    Quilmar::SaveDataHelper::Save(*record, "player");
    SaveDataSetting setting;
    setting.volumeOfMusic = -6.0f;
    Quilmar::SaveDataHelper::Save(setting, "setting");
  }
};

void BootToMainMenu(benchmark::State& state, bool withSaves) {
  StartupFolder folder(withSaves);
  for (auto _ : state) {
    engine::Application::ResetQuitRequest();
    engine::AudioSystem::Use(std::make_unique<engine::HeadlessAudioBackend>());
    auto world = std::make_unique<engine::World>();
    engine::SceneManager::LoadScene("Main");
    engine::HeadlessRunner(*world).RunFrame();
    auto* controller = Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>();
    if (!controller || !controller->saveSetting) state.SkipWithError("the game did not start");
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}

void BM_BootToMainMenu_FirstRun(benchmark::State& state) {
  BootToMainMenu(state, false);
}
BENCHMARK(BM_BootToMainMenu_FirstRun)->Unit(benchmark::kMillisecond);

void BM_BootToMainMenu_LongPlay(benchmark::State& state) {
  BootToMainMenu(state, true);
}
BENCHMARK(BM_BootToMainMenu_LongPlay)->Unit(benchmark::kMillisecond);

}  // namespace
