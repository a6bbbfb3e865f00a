#pragma once
// What every fuzz target shares: a fresh engine world on the game's content for each input, a
// private data folder and content folder, and the log kept off the terminal.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "Engine/Core/World.h"

namespace fuzz {

class FuzzWorld {
 public:
  // Sets up the process once (data folder, content roots, headless audio) and makes a new world.
  FuzzWorld();
  // Takes the world down and empties the data folder (kept copies of unreadable saves too).
  ~FuzzWorld();
  FuzzWorld(const FuzzWorld&) = delete;
  FuzzWorld& operator=(const FuzzWorld&) = delete;

  static std::filesystem::path DataDir();
  static void ClearData();
  // Writes `text` to `relative` under a content folder searched before the game's own.
  static std::filesystem::path WriteContent(const std::filesystem::path& relative, std::string_view text);
  static std::string_view Text(const uint8_t* data, size_t size) {
    return std::string_view(reinterpret_cast<const char*>(data), size);
  }

  std::unique_ptr<engine::World> world;
};

}  // namespace fuzz
