// Every test runs with the log captured and off the terminal; a failing test prints what it
// logged after its failure, so a passing run stays quiet and a failing one explains itself.
#include <gtest/gtest.h>

#include <iostream>

#include "Engine/Core/Log.h"

namespace testing_support {
namespace {

class CapturedLog : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo&) override {
    engine::Log::SetEchoToStderr(false);
    engine::Log::StartCapture();
  }

  void OnTestEnd(const ::testing::TestInfo& info) override {
    const auto& lines = engine::Log::Captured();
    if (info.result()->Failed() && !lines.empty()) {
      std::cout << "The log of " << info.test_suite_name() << "." << info.name() << ":\n";
      for (const auto& line : lines)
        std::cout << (line.level == engine::LogLevel::Error ? "[error] " : "[info] ") << line.text << "\n";
      std::cout.flush();
    }
    engine::Log::StopCapture();
  }
};

const bool registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new CapturedLog);
  return true;
}();

}  // namespace
}  // namespace testing_support
