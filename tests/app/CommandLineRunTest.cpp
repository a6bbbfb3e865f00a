// The built game's command line, case by case: what it refuses (status 2, before anything runs),
// what it cannot do (status 1, saying why), and what it does instead of failing silently.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "support/AppProcess.h"
#include "support/Files.h"

namespace {

namespace fs = std::filesystem;
using testing_support::AppProcess;
using testing_support::ReadAll;

// Chooses which files the test looks for once the game has exited; the switch at the end of the
// test holds one check for each value.
enum class Then {
  NothingWritten,    // the data folder stays empty: nothing ran
  Ran,               // it ran and quit as it should
  NoSave,            // it stopped before the game started: no save written
  PerUserUntouched,  // it ran on the given folder and made no per-user folder
  PerUserUsed,       // it ran on the per-user folder
};

// One row of the table below, filled by position, so a new field in the middle shifts the values
// of every row.
struct Case {
  const char* label;
  std::vector<std::string> args;  // "{data}": the test's data folder; "{notfont}": a text file;
                                  // "{shot}": a picture to write
  std::vector<std::string> unset;
  // The exact exit status that the run must return.
  int status;
  // Each text must occur somewhere in the error output; their order and whatever stands around
  // them are not checked.
  std::vector<const char*> says;  // on standard error
  Then then;
};

// GoogleTest finds this by argument-dependent lookup and prints the label where it would otherwise
// dump the bytes of the struct.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.label;
}

class CommandLineRunTest : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    // The random suffix gives each case a folder of its own, so cases running at the same time do
    // not see each other's files.
    dir = fs::temp_directory_path() / ("thimbleworth-cli-" + std::to_string(std::random_device{}()));
    // Only data is made here. The xdg folder is left out on purpose: if it exists after the run,
    // the run made it.
    fs::create_directories(dir / "data");
    // Lies beside data and not in it, since NothingWritten wants data to be empty.
    testing_support::WriteAll(dir / "notes.ttf", "these are notes, not a font\n");
  }
  void TearDown() override {
    // With an error code remove_all reports a failure without throwing, so a leftover folder does
    // not fail the case.
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  fs::path dir;
};

TEST_P(CommandLineRunTest, ExitsWithItsStatusAndSaysWhy) {
  const Case& c = GetParam();
  AppProcess::Options options;
  // Works on a copy because the parameter is const. The table is built before SetUp has picked a
  // folder, hence the placeholders; one is replaced only when it is the whole argument, so
  // "{data}/x" would be passed on as it stands.
  for (std::string arg : c.args) {
    if (arg == "{data}") arg = (dir / "data").string();
    if (arg == "{notfont}") arg = (dir / "notes.ttf").string();
    if (arg == "{shot}") arg = (dir / "shot.png").string();
    options.args.push_back(arg);
  }
  options.unset = c.unset;
  // Added for every case, so that a value set in the tester's own shell cannot change the outcome.
  options.unset.push_back("THIMBLEWORTH_DATA_DIR");
  // Points the per-user locations into the test's folder, where the checks can look and TearDown
  // cleans up.
  options.set = {"XDG_DATA_HOME=" + (dir / "xdg").string(), "HOME=" + (dir / "home").string()};
  options.err = dir / "err";
  // Does not stop the test on a mismatch, so the error text and the files are still checked and
  // reported.
  EXPECT_EQ(AppProcess::Run(options), c.status);
  const std::string err = ReadAll(dir / "err");
  for (const char* says : c.says) EXPECT_NE(err.find(says), std::string::npos) << says << " in:\n" << err;

  const fs::path perUser = dir / "xdg" / "Quilmar" / "Thimbleworth";
  switch (c.then) {
    case Then::NothingWritten:
      // Any file counts here, even a log. The folder itself exists since SetUp; is_empty would
      // throw if it did not.
      EXPECT_TRUE(fs::is_empty(dir / "data"));
      EXPECT_FALSE(fs::exists(dir / "xdg"));
      break;
    case Then::Ran:
      EXPECT_NE(ReadAll(dir / "data" / "thimbleworth.log").find("quit after"), std::string::npos);
      break;
    case Then::NoSave:
      // Unlike NothingWritten this looks for the two save files alone, so a log may be there.
      EXPECT_FALSE(fs::exists(dir / "data" / "player"));
      EXPECT_FALSE(fs::exists(dir / "data" / "setting"));
      break;
    case Then::PerUserUntouched:
      // The save proves that the game really played on the given folder; without it, a run that
      // ended early would also leave no xdg folder and pass.
      EXPECT_TRUE(fs::exists(dir / "data" / "player"));
      EXPECT_FALSE(fs::exists(dir / "xdg")) << "the per-user folder is made only when it is the one used";
      break;
    case Then::PerUserUsed:
      EXPECT_TRUE(fs::exists(perUser / "player"));
      break;
  }
}

const std::vector<std::string> kNoDisplay = {"DISPLAY", "WAYLAND_DISPLAY"};
// The limit is 2^31 - 1. The cases go just past it with 2147483648, to 2^32, which cut to 32 bits
// would become 0, and to twenty digits, which do not fit in 64 bits either.
constexpr const char* kFramesWanted = "--frames needs a whole number from 1 to 2147483647";

// The last argument turns each label into the test's name, so labels must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineRunTest,
    ::testing::Values(
        Case{"FramesPastTheLargest",
             {"--headless", "--data-dir", "{data}", "--frames", "2147483648"},
             {},
             2,
             {kFramesWanted},
             Then::NothingWritten},
        Case{"FramesOfTwentyDigits",
             {"--headless", "--data-dir", "{data}", "--frames", "99999999999999999999"},
             {},
             2,
             {kFramesWanted},
             Then::NothingWritten},
        Case{"FramesOfTwoToTheThirtySecond",
             {"--headless", "--data-dir", "{data}", "--frames", "4294967296"},
             {},
             2,
             {kFramesWanted},
             Then::NothingWritten},
        Case{"FramesEmpty",
             {"--headless", "--data-dir", "{data}", "--frames", ""},
             {},
             2,
             {kFramesWanted},
             Then::NothingWritten},
        Case{"FramesZero",
             {"--headless", "--data-dir", "{data}", "--frames", "0"},
             {},
             2,
             {kFramesWanted},
             Then::NothingWritten},
        Case{"FramesSigned",
             {"--headless", "--data-dir", "{data}", "--frames", "+5"},
             {},
             2,
             {kFramesWanted},
             Then::NothingWritten},
        Case{"FramesOne",
             {"--headless", "--data-dir", "{data}", "--frames", "1"},
             {},
             0,
             {"quit after 1 frames"},
             Then::Ran},
        Case{"AnUnknownWindow",
             {"--headless", "--data-dir", "{data}", "--frames", "5", "--window", "NOPE"},
             {},
             2,
             {"--window NOPE: no window has that key"},
             Then::NothingWritten},
        Case{"ATemplateThatIsNoWindow",
             {"--headless", "--data-dir", "{data}", "--frames", "5", "--window", "UI_FloatText"},
             {},
             2,
             {"--window UI_FloatText: no window has that key"},
             Then::NothingWritten},
        Case{"AFontThatIsNotAFont",
             {"--headless", "--data-dir", "{data}", "--frames", "5", "--font", "{notfont}", "--screenshot", "{shot}"},
             {},
             0,
             {"notes.ttf is not a font that can be drawn with; trying"},
             Then::Ran},
        Case{"AnEmptyDataFolder",
             {"--headless", "--data-dir", "", "--frames", "5"},
             {},
             2,
             {"--data-dir needs a folder, not an empty name"},
             Then::NothingWritten},
        Case{"AGivenDataFolder",
             {"--headless", "--data-dir", "{data}", "--frames", "5"},
             {},
             0,
             {"quit after 5 frames"},
             Then::PerUserUntouched},
        Case{"ThePerUserFolder", {"--headless", "--frames", "5"}, {}, 0, {"quit after 5 frames"}, Then::PerUserUsed},
        Case{"NoDisplay",
             {"--data-dir", "{data}", "--frames", "5"},
             {"DISPLAY", "WAYLAND_DISPLAY"},
             1,
             {"there is no display to open a window on", "Start it with --headless to run without a window"},
             Then::NoSave}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.label); });

}  // namespace
