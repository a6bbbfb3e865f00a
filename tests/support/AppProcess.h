#pragma once
#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

// The built game (THIMBLEWORTH_APP) started as a process of its own, as a player's desktop or
// terminal starts it: its arguments, its environment (the test's, with SDL's variables and any
// named in `unset` left out, and `set` added), standard output and error into files. Killed and
// reaped when it goes, if it still runs.
class AppProcess {
 public:
  struct Options {
    std::vector<std::string> args;
    std::vector<std::string> set;    // "NAME=value"
    std::vector<std::string> unset;  // names
    std::filesystem::path out = "/dev/null", err = "/dev/null";
  };

  explicit AppProcess(const Options& options);
  ~AppProcess();
  AppProcess(const AppProcess&) = delete;
  AppProcess& operator=(const AppProcess&) = delete;

  bool started() const { return pid_ > 0; }
  // Waits for the end: the exit status, or -1 when a signal ended it.
  int Wait();
  // Sends `signal`, then waits.
  int Stop(int signal);

  // Polls `file` until it holds `text`, up to `seconds`; whether it did.
  static bool WaitFor(const std::filesystem::path& file, const std::string& text, double seconds = 10.0);
  // A run to its end: the exit status (as Wait).
  static int Run(const Options& options);

 private:
  pid_t pid_ = -1;
};

}  // namespace testing_support
