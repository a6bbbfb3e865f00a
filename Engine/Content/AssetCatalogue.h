#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Content/AssetDatabase.h"

namespace engine {

// The asset catalogue: assets by key and by label, each request waited for synchronously.
class AssetCatalogue {
 public:
  using Location = AssetDatabase::Location;

  // The locations of every asset carrying `label`, an empty list when no asset does. Callers
  // also handle "nothing", a catalogue that cannot answer; the folder catalogue always can.
  static std::optional<std::vector<Location>> LoadResourceLocations(const std::string& label) {
    return AssetDatabase::Get().LocationsOfLabel(label);
  }

  // All assets of `locations` as T, in order; nothing when the list is empty. Assets of another
  // class are left out, so the result can be shorter than the list.
  template <class T>
  static std::optional<std::vector<std::shared_ptr<T>>> LoadAssets(const std::vector<Location>& locations) {
    if (locations.empty()) return std::nullopt;
    std::vector<std::shared_ptr<T>> result;
    for (const auto& loc : locations)
      if (auto typed = std::dynamic_pointer_cast<T>(AssetDatabase::Get().LoadLocation(loc)))
        result.push_back(std::move(typed));
    return result;
  }

  // One asset by key (a catalogue key or a content path such as "Art/cat.svg"); nullptr when
  // nothing has that key or it is of another class.
  template <class T>
  static std::shared_ptr<T> LoadAsset(const std::string& key) {
    return std::dynamic_pointer_cast<T>(AssetDatabase::Get().LoadByKey(key));
  }
};

}  // namespace engine
