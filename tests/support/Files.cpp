/*
 * Reads and writes whole files in binary mode, so that no line ending is translated on the way.
 */
#include "support/Files.h"

#include <fstream>
#include <sstream>

namespace testing_support {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteAll(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

}  // namespace testing_support
