#include "Engine/Core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace engine {
namespace {
struct LogState {
  std::ofstream file;
  bool echo = true;
  bool capturing = false;
  std::vector<Log::Line> captured;
};
LogState& State() {
  static LogState state;
  return state;
}
}  // namespace

void Log::Info(std::string_view message) {
  Write(LogLevel::Info, message);
}
void Log::Error(std::string_view message) {
  Write(LogLevel::Error, message);
}

void Log::Write(LogLevel level, std::string_view message) {
  auto& s = State();
  const char* tag = level == LogLevel::Error ? "[error] " : "[info] ";
  if (s.echo) {
    std::cerr << tag << message << '\n';
  }
  if (s.file.is_open()) {
    s.file << tag << message << '\n';
    s.file.flush();
  }
  if (s.capturing) {
    s.captured.push_back({level, std::string(message)});
  }
}

void Log::SetFile(const std::string& path) {
  auto& s = State();
  if (s.file.is_open()) s.file.close();
  if (!path.empty()) s.file.open(path, std::ios::app);
}

void Log::SetEchoToStderr(bool echo) {
  State().echo = echo;
}

void Log::StartCapture() {
  State().capturing = true;
  State().captured.clear();
}
void Log::StopCapture() {
  State().capturing = false;
}
const std::vector<Log::Line>& Log::Captured() {
  return State().captured;
}

bool Log::HasErrors() {
  for (const auto& line : State().captured)
    if (line.level == LogLevel::Error) return true;
  return false;
}

bool Log::Contains(std::string_view fragment, LogLevel level) {
  for (const auto& line : State().captured)
    if (line.level == level && line.text.find(fragment) != std::string::npos) return true;
  return false;
}

}  // namespace engine
