#pragma once
#include <filesystem>
#include <string>

namespace testing_support {

// A whole file as bytes ("" when it is not there), and one written over.
std::string ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::string& text);

}  // namespace testing_support
