#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/World.h"

// The name → asset table of one data class, filled from every asset carrying the class's label
// on first use and then kept. The state belongs to the engine world, so it lives exactly as long
// as the loaded assets do (the game has one world per run; every test world starts unloaded).
//
//   access         locations    assets         result
//   loaded         -            -              the table
//   not loaded     no answer    -              empty, stays not loaded (next access tries again)
//   not loaded     a list       none           empty, loaded for good (a label no asset carries)
//   not loaded     a list       count differs  empty + error line, stays not loaded
//   not loaded     a list       same count     filled in list order under each asset's name, loaded
template <class T>
class DataCatalogue {
 public:
  using Table = engine::OrderedMap<std::string, std::shared_ptr<T>>;

  static const Table& Get(const char* label) {
    State& state = engine::World::current().Service<State>();
    if (state._loaded) return state._table;

    auto locations = engine::AssetCatalogue::LoadResourceLocations(label);
    if (!locations) return state._table;
    std::vector<std::string> keys;
    keys.reserve(locations->size());
    for (const auto& location : *locations) keys.push_back(location.primaryKey);

    std::optional<std::vector<std::shared_ptr<T>>> assets;
    try {
      assets = engine::AssetCatalogue::LoadAssets<T>(*locations);
    } catch (const engine::ContentError& e) {
      // A broken data file: nothing of this label is taken, and the next access tries again,
      // as it does when the counts disagree.
      engine::Log::Error(e.what());
      return state._table;
    }
    if (!assets) {
      state._loaded = true;
      return state._table;
    }
    if (assets->size() != keys.size()) {
      engine::Log::Error("Loaded objects count differs from key count!");
      return state._table;
    }
    for (const auto& asset : *assets) {
      if (state._table.contains(asset->name())) {
        engine::Log::Error(std::string(label) + ": two assets are named '" + asset->name() +
                           "'; the first one is kept");
        continue;
      }
      state._table.Set(asset->name(), asset);
    }
    state._loaded = true;
    return state._table;
  }

  // Whether this world's table is final: later accesses ask the asset catalogue nothing.
  static bool loaded() {
    const State* state = engine::World::current().FindService<State>();
    return state && state->_loaded;
  }

 private:
  struct State {
    bool _loaded = false;
    Table _table;
  };
};
