#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

// The engine's debug log: every line goes to standard error and, once a data folder is known,
// to the log file in it. Tests capture lines instead of (or as well as) printing them.
//
// A line the file will not take (a full disk, the folder gone) is counted, and the file is
// opened again for the next line; once a line goes through, the count of lost lines is written
// first, so the log picks up again when the disk does.
class Log {
 public:
  static void Info(std::string_view message);
  static void Error(std::string_view message);
  static void Write(LogLevel level, std::string_view message);

  // Opens (appending) the log file; an empty path closes it.
  static void SetFile(const std::string& path);
  // Opens the same file again at the next line (its folder was made anew).
  static void ReopenFile();
  static void SetEchoToStderr(bool echo);

  struct Line {
    LogLevel level;
    std::string text;
  };
  // Starts keeping every line in memory (cleared on each call); StopCapture ends it.
  static void StartCapture();
  static void StopCapture();
  static const std::vector<Line>& Captured();
  static bool HasErrors();
  static bool Contains(std::string_view fragment, LogLevel level);
};

}  // namespace engine
