// The built game run as a player's machine runs it: headless on data folders whose "player" or
// "setting" is broken in one way (each run ends as it should and loses nothing the player had),
// and in a window or headless, asked to quit by a signal or killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/AppProcess.h"
#include "support/Files.h"
#include "support/NewGameFiles.h"

namespace {

namespace fs = std::filesystem;
extern "C" char** environ;

using testing_support::kNewPlayer;
using testing_support::kNewSetting;
// What the other file of each run holds; it must come out of the run unchanged.
constexpr const char* kPlayed =
    R"({"time":{"hour":21,"minute":4,"second":30.5,"normalize":0.8781308},"catCoins":36893488147419103232,)"
    R"("cats":[{"catKey":"阿橘","charPerSecond":21.875,"energy":0.0,"hungry":50.0,"charCharge":0.25,)"
    R"("charCount":123456789012345678901,"accuracy":0.0,"state":1}],"items":[{"$type":"Item_DeskLamp, )"
    R"(Thimbleworth","speedMul":0.1,"itemKey":"护眼台灯"}],"textTemplate":{"templateKeys":["呼噜"],)"
    R"("template":"HULU","typingIndex":3},"shopTextUnlocked":true,"shopCatUnlocked":true,"shopItemUnlocked":false})";
constexpr const char* kTuned = R"({"volumeOfMusic":-20.0,"volumeOfSfx":"-Infinity","vibrate":false})";

enum class Ending {
  NewRecordCopyKept,  // bad content: a new record, the file kept beside under another name
  Mended,             // read, with its missing parts filled in
  Stopped,            // cannot be read: exit status 1, nothing written
};

struct Case {
  const char* label;
  const char* file;  // "player" or "setting"
  enum { Text, Folder, Huge } kind;
  std::string content;
  Ending ending;
  const char* logLine;     // a line the log must hold (the path follows it)
  const char* afterwards;  // the broken file's text after the run (Mended only)
};

void PrintTo(const Case& c, std::ostream* os) {
  *os << c.label;
}

using testing_support::ReadAll;
using testing_support::WriteAll;
// The first line of `text` that holds `fragment`, or "".
std::string LineWith(const std::string& text, const std::string& fragment) {
  const size_t at = text.find(fragment);
  if (at == std::string::npos) return "";
  const size_t begin = text.rfind('\n', at), end = text.find('\n', at);
  return text.substr(begin == std::string::npos ? 0 : begin + 1, end == std::string::npos ? end : end - begin - 1);
}

std::string Quoted(const fs::path& path) {
  return std::string("'").append(path.string()).append("'");
}

class AppRunTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    std::random_device seed;
    dir = fs::temp_directory_path() / ("thimbleworth-app-" + std::to_string(seed()));
    data = dir / "data";
    fs::create_directories(data);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  // Runs the game for 30 headless frames; its exit status.
  int Run() {
    const std::string command = Quoted(THIMBLEWORTH_APP) + " --headless --frames 30 --data-dir " + Quoted(data) + " >" +
                                Quoted(dir / "stdout") + " 2>" + Quoted(dir / "stderr");
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::vector<fs::path> CopiesOf(const std::string& name) const {
    std::vector<fs::path> copies;
    for (const auto& entry : fs::directory_iterator(data))
      if (entry.path().filename().string().rfind(name + ".unreadable-", 0) == 0) copies.push_back(entry.path());
    return copies;
  }
  fs::path dir, data;
};

TEST_P(AppRunTest, EndsAsItShouldAndLosesNothing) {
  const Case& c = GetParam();
  const std::string other = std::string(c.file) == "player" ? "setting" : "player";
  const std::string otherText = other == "player" ? kPlayed : kTuned;
  const fs::path broken = data / c.file;
  std::string original = c.content;
  if (c.kind == Case::Folder) {
    fs::create_directory(broken);
    WriteAll(broken / "keep", "inside");
  } else {
    // 50 MB: a number far too long for the catcoins, or plain junk where the settings go.
    if (c.kind == Case::Huge)
      original = std::string(c.file) == "player" ? R"({"catCoins":)" + std::string(50'000'000, '7') + "}"
                                                 : std::string(50'000'000, '~');
    WriteAll(broken, original);
  }
  WriteAll(data / other, otherText);

  const int status = Run();
  const std::string log = ReadAll(data / "thimbleworth.log");
  const std::string stderrText = ReadAll(dir / "stderr");
  const std::string where = "\nlog:\n" + log;
  if (c.ending == Ending::Stopped) {
    EXPECT_NE(LineWith(log, c.logLine).find(broken.string()), std::string::npos) << where;
  } else {
    EXPECT_NE(log.find(c.logLine + broken.string()), std::string::npos) << where;
  }

  switch (c.ending) {
    case Ending::Stopped:
      EXPECT_EQ(status, 1) << where;
      EXPECT_TRUE(fs::is_directory(broken));
      EXPECT_EQ(ReadAll(broken / "keep"), "inside");
      EXPECT_EQ(ReadAll(data / other), otherText) << "nothing is written after the stop";
      EXPECT_NE(stderrText.find(broken.string()), std::string::npos) << stderrText;
      EXPECT_TRUE(CopiesOf(c.file).empty());
      break;
    case Ending::NewRecordCopyKept: {
      EXPECT_EQ(status, 0) << where;
      EXPECT_EQ(ReadAll(broken), std::string(c.file) == "player" ? kNewPlayer : kNewSetting);
      const auto copies = CopiesOf(c.file);
      ASSERT_EQ(copies.size(), 1u) << where;
      EXPECT_TRUE(ReadAll(copies[0]) == original) << "the copy holds the file as it was";
      EXPECT_EQ(ReadAll(data / other), otherText) << "the other file is written back unchanged";
      break;
    }
    case Ending::Mended:
      EXPECT_EQ(status, 0) << where;
      EXPECT_EQ(ReadAll(broken), c.afterwards);
      EXPECT_TRUE(CopiesOf(c.file).empty());
      EXPECT_EQ(ReadAll(data / other), otherText);
      break;
  }
}

constexpr const char* kBadContent = "读取存档失败，新建存档: ";
constexpr const char* kStopped = "存档无法读取，游戏已停止，存档未被改动: ";
constexpr const char* kNulls = R"({"cats":[null],"textTemplate":null})";

INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, AppRunTest,
    ::testing::Values(
        Case{"PlayerGarbage", "player", Case::Text, "catcoins: lots\x01\xff", Ending::NewRecordCopyKept, kBadContent,
             nullptr},
        Case{"PlayerEmpty", "player", Case::Text, "", Ending::NewRecordCopyKept, kBadContent, nullptr},
        Case{"PlayerNulls", "player", Case::Text, kNulls, Ending::Mended, "读取存档: ",
             R"({"time":{"hour":0,"minute":0,"second":0.0,"normalize":0.0},"catCoins":0,"cats":[],"items":[],)"
             R"("textTemplate":{"templateKeys":[],"template":"","typingIndex":0},"shopTextUnlocked":false,)"
             R"("shopCatUnlocked":false,"shopItemUnlocked":false})"},
        Case{"PlayerFolder", "player", Case::Folder, "", Ending::Stopped, kStopped, nullptr},
        Case{"Player50MB", "player", Case::Huge, "", Ending::NewRecordCopyKept, kBadContent, nullptr},
        Case{"SettingGarbage", "setting", Case::Text, "{\"volumeOfMusic\":loud}", Ending::NewRecordCopyKept,
             kBadContent, nullptr},
        Case{"SettingEmpty", "setting", Case::Text, "", Ending::NewRecordCopyKept, kBadContent, nullptr},
        Case{"SettingNulls", "setting", Case::Text, kNulls, Ending::Mended, "读取存档: ", kNewSetting},
        Case{"SettingFolder", "setting", Case::Folder, "", Ending::Stopped, kStopped, nullptr},
        Case{"Setting50MB", "setting", Case::Huge, "", Ending::NewRecordCopyKept, kBadContent, nullptr}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

// Every way the desktop asks a program to quit, in a window (SDL's dummy video driver: the real
// window loop without a display) and headless: the game quits as closing the window does,
// writing "player" and then "setting". Only SIGKILL, which no program can answer, writes nothing.
struct Quit {
  const char* label;
  int signal;
  bool windowed;
};

void PrintTo(const Quit& q, std::ostream* os) {
  *os << q.label;
}

class AppSignalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device seed;
    data = fs::temp_directory_path() / ("thimbleworth-quit-" + std::to_string(seed()));
    fs::create_directories(data);
  }
  void TearDown() override {
    app.reset();
    std::error_code ignored;
    fs::remove_all(data, ignored);
  }
  // Started once both saves have been looked for.
  void Start(bool windowed) {
    testing_support::AppProcess::Options options;
    options.args = {"--data-dir", data.string()};
    if (windowed)
      options.set = {"SDL_VIDEODRIVER=dummy", "SDL_AUDIODRIVER=dummy"};
    else
      options.args.insert(options.args.end(), {"--headless", "--real-time"});
    app = std::make_unique<testing_support::AppProcess>(options);
    ASSERT_TRUE(app->started());
    ASSERT_TRUE(
        testing_support::AppProcess::WaitFor(data / "thimbleworth.log", "新建存档: " + (data / "setting").string()))
        << ReadAll(data / "thimbleworth.log");
  }
  fs::path data;
  std::unique_ptr<testing_support::AppProcess> app;
};

class AppQuitTest : public AppSignalTest, public ::testing::WithParamInterface<Quit> {};

TEST_P(AppQuitTest, AQuitSignalSavesPlayerThenSettingAndQuits) {
  const Quit& q = GetParam();
  Start(q.windowed);
  EXPECT_FALSE(fs::exists(data / "player"));
  EXPECT_EQ(app->Stop(q.signal), 0);
  EXPECT_EQ(ReadAll(data / "player"), kNewPlayer);
  EXPECT_EQ(ReadAll(data / "setting"), kNewSetting);
  const std::string log = ReadAll(data / "thimbleworth.log");
  const size_t player = log.find("保存存档: " + (data / "player").string());
  const size_t setting = log.find("保存存档: " + (data / "setting").string());
  EXPECT_TRUE(player != std::string::npos && player < setting) << log;
  EXPECT_NE(log.find(std::string("asked to quit by SIG") + sigabbrev_np(q.signal)), std::string::npos) << log;
}

INSTANTIATE_TEST_SUITE_P(Signals, AppQuitTest,
                         ::testing::Values(Quit{"WindowSIGTERM", SIGTERM, true}, Quit{"WindowSIGINT", SIGINT, true},
                                           Quit{"WindowSIGHUP", SIGHUP, true}, Quit{"HeadlessSIGTERM", SIGTERM, false},
                                           Quit{"HeadlessSIGINT", SIGINT, false},
                                           Quit{"HeadlessSIGHUP", SIGHUP, false}),
                         [](const ::testing::TestParamInfo<Quit>& info) { return std::string(info.param.label); });

TEST_F(AppSignalTest, AKilledGameWritesNothing) {
  for (const bool windowed : {true, false}) {
    Start(windowed);
    EXPECT_EQ(app->Stop(SIGKILL), -1);
    EXPECT_FALSE(fs::exists(data / "player"));
    EXPECT_FALSE(fs::exists(data / "setting"));
  }
}

}  // namespace
