/*
 * Starts the game as a child process with a filtered environment and its output sent to files, and
 * collects its exit status. The constructor spawns, Wait reaps, and Stop signals before it waits.
 * All of them share pid_, which is positive only while there is a child left to reap.
 */
#include "support/AppProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "support/Files.h"

extern "C" char** environ;

namespace testing_support {

AppProcess::AppProcess(const Options& options) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const std::string name = entry.substr(0, entry.find('='));
    if (name.rfind("SDL_", 0) == 0) continue;
    if (std::find(options.unset.begin(), options.unset.end(), name) != options.unset.end()) continue;
    env.push_back(entry);
  }
  // Added after the filter, so a test can still set an SDL variable of its own.
  env.insert(env.end(), options.set.begin(), options.set.end());
  std::vector<char*> envp;
  // These are pointers into env's strings, so env must not change from here until the spawn.
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> args{THIMBLEWORTH_APP};
  args.insert(args.end(), options.args.begin(), options.args.end());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, options.out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, options.err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // A failed spawn leaves pid_ at -1: started() is then false and Wait returns -2.
  if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
}

AppProcess::~AppProcess() {
  if (pid_ > 0) Stop(SIGKILL);
}

int AppProcess::Wait() {
  if (pid_ <= 0) return -2;
  int status = 0;
  ::waitpid(pid_, &status, 0);
  // Forgetting the reaped pid keeps the destructor from signalling a number the system may have
  // given to another process.
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int AppProcess::Stop(int signal) {
  if (pid_ > 0) ::kill(pid_, signal);
  return Wait();
}

bool AppProcess::WaitFor(const std::filesystem::path& file, const std::string& text, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  // A file not there yet reads as empty, so the wait may begin before the child has written
  // anything.
  while (ReadAll(file).find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

int AppProcess::Run(const Options& options) {
  AppProcess app(options);
  return app.Wait();
}

}  // namespace testing_support
