// Saving and loading a late-game player record: 3 trained cats, the 6 office items, all 44
// texts owned, catcoins of 40 digits. Measured four ways: the JSON text alone (write, read) and
// the whole store (Save with its temporary file, flush and rename; Load with its file read,
// after-reading hooks and Loaded). Counter: the file's size in bytes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "GameData/_Script/DynamicData/Cat.h"
#include "GameData/_Script/DynamicData/Item.h"
#include "GameData/_Script/DynamicData/TextTemplate.h"
#include "GameData/_Script/StaticData/CatData.h"
#include "GameData/_Script/StaticData/ItemData.h"
#include "GameData/_Script/StaticData/TextTemplateData.h"
#include "Runtime/Common/SaveData.h"
#include "Script/SaveDataPlayer.h"

namespace {

namespace fs = std::filesystem;
using Quilmar::SaveDataHelper;

// One world with the shipped catalogues, a data folder of its own and a quiet log.
struct SaveBenchWorld {
  fs::path dataDir;
  std::unique_ptr<engine::World> world;
  std::shared_ptr<SaveDataPlayer> record;

  SaveBenchWorld() {
    dataDir = fs::temp_directory_path() / ("thimbleworth-save-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(dataDir);
    engine::Log::SetEchoToStderr(false);
    world = std::make_unique<engine::World>();
    engine::Paths::SetPersistentDataPath(dataDir);
    engine::Random::Seed(20261226);  // the same drawn text, so the same file, every run

    record = SaveDataHelper::NewSave<SaveDataPlayer>();
    record->time.AddSecond(17 * 3600 + 42 * 60 + 31.25f);
    record->catCoins = engine::BigInteger("1234567890123456789012345678901234567890");
    int n = 0;
    for (const auto& [name, data] : CatData::datas()) {
      auto cat = std::make_shared<Cat>();
      cat->SetUp(data);
      for (int i = 0; i <= n; ++i) cat->Upgrade();
      cat->energy -= 12.5f * static_cast<float>(n);
      cat->charCharge = 0.4375f;
      cat->charCount = engine::BigInteger("31415926535897932384626") * (++n);
      record->cats.push_back(cat);
      if (record->cats.size() == 3) break;
    }
    for (const auto& [name, data] : ItemData::datas()) record->items.push_back(Item::CreateItem(data));
    for (const auto& [name, data] : TextTemplateData::datas()) record->textTemplate->AddTemplate(data);
    record->textTemplate->Done();
    record->shopTextUnlocked = record->shopCatUnlocked = record->shopItemUnlocked = true;
  }
  ~SaveBenchWorld() {
    world.reset();
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    engine::Log::SetEchoToStderr(true);
  }

  void Describe(benchmark::State& state) const {
    state.counters["bytes"] =
        static_cast<double>(engine::Serialize(*record, SaveDataHelper::SerializerSettings()).size());
    state.counters["cats"] = static_cast<double>(record->cats.size());
    state.counters["items"] = static_cast<double>(record->items.size());
    state.counters["texts"] = static_cast<double>(record->textTemplate->templateKeys.size());
  }
};

void BM_SerializeLateGame(benchmark::State& state) {
  SaveBenchWorld bench;
  for (auto _ : state) {
    std::string text = engine::Serialize(*bench.record, SaveDataHelper::SerializerSettings());
    benchmark::DoNotOptimize(text);
  }
  bench.Describe(state);
}
BENCHMARK(BM_SerializeLateGame)->Unit(benchmark::kMicrosecond);

void BM_DeserializeLateGame(benchmark::State& state) {
  SaveBenchWorld bench;
  const std::string text = engine::Serialize(*bench.record, SaveDataHelper::SerializerSettings());
  for (auto _ : state) {
    auto back = engine::Deserialize<SaveDataPlayer>(text, SaveDataHelper::SerializerSettings());
    benchmark::DoNotOptimize(back);
  }
  bench.Describe(state);
}
BENCHMARK(BM_DeserializeLateGame)->Unit(benchmark::kMicrosecond);

void BM_SaveLateGame(benchmark::State& state) {
  SaveBenchWorld bench;
  for (auto _ : state) SaveDataHelper::Save(*bench.record, "player");
  bench.Describe(state);
}
BENCHMARK(BM_SaveLateGame)->Unit(benchmark::kMicrosecond);

void BM_LoadLateGame(benchmark::State& state) {
  SaveBenchWorld bench;
  SaveDataHelper::Save(*bench.record, "player");
  for (auto _ : state) {
    auto loaded = SaveDataHelper::Load<SaveDataPlayer>("player");
    benchmark::DoNotOptimize(loaded);
  }
  bench.Describe(state);
}
BENCHMARK(BM_LoadLateGame)->Unit(benchmark::kMicrosecond);

// A hand-made 50 MB player file whose long text comes before N integers too long for a double,
// refused at the end for a fraction where the catcoins go. Reading must stay one pass over the
// text whatever N: a parser restarted at each long integer would cross the 50 MB N times.
void BM_RejectHugeFileOfLongIntegers(benchmark::State& state) {
  SaveBenchWorld bench;
  const auto count = static_cast<size_t>(state.range(0));
  std::string numbers;
  for (size_t i = 0; i < count; ++i) numbers += (i ? "," : "") + std::string(400, '9');
  std::string text = R"({"pad":")";
  text += std::string((50u << 20) - numbers.size() - 48, 'x');
  text += R"(","junk":[)" + numbers + R"(],"catCoins":1.5})";
  for (auto _ : state) {
    bool refused = false;
    try {
      engine::Deserialize<SaveDataPlayer>(text, SaveDataHelper::SerializerSettings());
    } catch (const engine::JsonError&) {
      refused = true;
    }
    if (!refused) state.SkipWithError("the file was not refused");
  }
  state.counters["bytes"] = static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_RejectHugeFileOfLongIntegers)->Arg(256)->Arg(4096)->Unit(benchmark::kMillisecond);

}  // namespace
