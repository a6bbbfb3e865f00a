/*
 * Formats each message into one tagged line and sends it to standard error, the log file and the
 * capture list, each under its own condition. All calls share one LogState. The file is opened
 * when a line needs it and closed on a failed write, so the next line tries afresh.
 */
#include "Engine/Core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

namespace engine {
namespace {
struct LogState {
  std::string path;
  int file = -1;
  uint64_t lost = 0;  // lines the file did not take since the last one it took
  bool echo = true;
  bool capturing = false;
  std::vector<Log::Line> captured;
  std::string scratch;
};
LogState& State() {
  static LogState state;
  return state;
}

void CloseFile(LogState& s) {
  if (s.file >= 0) ::close(s.file);
  s.file = -1;
}

bool WriteWhole(int fd, const std::string& text) {
  const char* data = text.data();
  size_t left = text.size();
  while (left > 0) {
    // A write may take only part of the text, so the loop goes on from where it stopped; an
    // interrupted call is simply repeated.
    const ssize_t n = ::write(fd, data, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// One line into the file, opening it first when it is not open; a failure closes it, so the
// next line opens it again.
void WriteToFile(LogState& s, const std::string& line) {
  if (s.path.empty()) return;
  if (s.file < 0) s.file = ::open(s.path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (s.file < 0) {
    ++s.lost;
    return;
  }
  // The note goes in ahead of the new line, where the gap is. After 3 lost lines it reports 3; if
  // the note fails too, the new line is not tried and the count becomes 4.
  if (s.lost > 0) {
    const std::string note = "[error] " + std::to_string(s.lost) + " line" + (s.lost == 1 ? "" : "s") +
                             " of the log could not be written here\n";
    if (!WriteWhole(s.file, note)) {
      ++s.lost;
      CloseFile(s);
      return;
    }
    s.lost = 0;
  }
  if (!WriteWhole(s.file, line)) {
    ++s.lost;
    CloseFile(s);
  }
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
  s.scratch.assign(tag);
  s.scratch.append(message);
  s.scratch.push_back('\n');
  if (s.echo) std::cerr << s.scratch << std::flush;
  WriteToFile(s, s.scratch);
  if (s.capturing) {
    s.captured.push_back({level, std::string(message)});
  }
}

void Log::SetFile(const std::string& path) {
  auto& s = State();
  // Nothing is opened here: the next line does it, so a path that cannot be opened shows up as
  // lost lines, not as an error from this call.
  CloseFile(s);
  s.path = path;
  s.lost = 0;
}

void Log::ReopenFile() {
  // Unlike SetFile, this keeps the path and the count of lost lines, so the gap is still reported.
  CloseFile(State());
}

void Log::SetEchoToStderr(bool echo) {
  State().echo = echo;
}

void Log::StartCapture() {
  State().capturing = true;
  State().captured.clear();
}
void Log::StopCapture() {
  // The captured lines stay readable until the next StartCapture clears them.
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
