/*
 * Covers how the default font file is chosen and what happens when a file is missing or unusable.
 * Path resolution is tested first, then the opening of candidates in order, then text layout with
 * a font that failed to load. Each test gets its own folder and a cleared environment variable,
 * which is put back afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/Render/TextLayout.h"

namespace engine {
namespace {

// Where the font comes from: command line first, then THIMBLEWORTH_FONT, then fontconfig.
class FontChoice : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("thimbleworth_fonts_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
    // The value is copied before the variable is removed, as the pointer from getenv need not
    // survive that. An empty optional means it was not set, which differs from set but empty.
    if (const char* env = std::getenv("THIMBLEWORTH_FONT")) savedEnv_ = env;
    unsetenv("THIMBLEWORTH_FONT");
    Font::SetPathVariable("THIMBLEWORTH_FONT");  // as the app names it
    Log::StartCapture();
  }
  void TearDown() override {
    Log::StopCapture();
    if (savedEnv_)
      setenv("THIMBLEWORTH_FONT", savedEnv_->c_str(), 1);
    else
      unsetenv("THIMBLEWORTH_FONT");
    std::filesystem::remove_all(dir_);
  }
  std::string MakeFile(const std::string& name, const std::string& bytes) {
    auto path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }

  std::filesystem::path dir_;
  std::optional<std::string> savedEnv_;
  World world;
};

TEST_F(FontChoice, CommandLineBeatsEnvironmentWhichBeatsFontconfig) {
  // What fontconfig answers depends on the machine, so it is recorded before the other sources are
  // set and compared against later.
  const std::string fromConfig = Font::ResolveDefaultPath();
  // A single letter is enough content: resolving a path does not check that the file is a font.
  const std::string a = MakeFile("a.ttf", "x"), b = MakeFile("b.ttf", "x");
  setenv("THIMBLEWORTH_FONT", b.c_str(), 1);
  EXPECT_EQ(Font::ResolveDefaultPath(), b);
  Font::SetOverridePath(a);
  EXPECT_EQ(Font::ResolveDefaultPath(), a);
  // An empty path withdraws the override.
  Font::SetOverridePath("");
  unsetenv("THIMBLEWORTH_FONT");
  EXPECT_EQ(Font::ResolveDefaultPath(), fromConfig);
  EXPECT_FALSE(Log::HasErrors());
}

TEST_F(FontChoice, MissingOverridesAreReportedAndSkipped) {
  const std::string fromConfig = Font::ResolveDefaultPath();
  Font::SetOverridePath((dir_ / "nope.ttf").string());
  setenv("THIMBLEWORTH_FONT", (dir_ / "gone.ttc").string().c_str(), 1);
  EXPECT_EQ(Font::ResolveDefaultPath(), fromConfig);
  EXPECT_TRUE(Log::Contains("nope.ttf", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("gone.ttc", LogLevel::Error));
}

TEST_F(FontChoice, AFileThatIsNotAFontFallsBackToTheNextChoice) {
  const std::string real = Font::ResolveDefaultPath();
  ASSERT_FALSE(real.empty()) << "the game's font is installed";
  const std::string bogus = MakeFile("passwd.ttf", "root:x:0:0:root:/root:/bin/bash\n");
  Font::SetOverridePath(bogus);
  // The bogus file exists, so it stays first among the candidates; it is rejected when OpenFirst
  // tries to load it.
  EXPECT_EQ(Font::CandidatePaths(), (std::vector<std::string>{bogus, real}));
  const auto font = Font::OpenFirst(Font::CandidatePaths());
  EXPECT_TRUE(font->valid());
  EXPECT_EQ(font->path(), real);
  EXPECT_TRUE(Log::Contains(bogus + " is not a font that can be drawn with; trying " + real, LogLevel::Error));
  // Even with no usable candidate the result is a font object, one that reports itself invalid, so
  // it can be asked without a null check.
  EXPECT_FALSE(Font::OpenFirst({bogus})->valid()) << "nothing to fall back to";
}

TEST_F(FontChoice, ABrokenFontFileLogsAndStillLaysTextOutWithoutGlyphs) {
  auto font = std::make_shared<Font>(MakeFile("broken.ttf", "this is not a font"));
  EXPECT_FALSE(font->valid());
  EXPECT_TRUE(Log::Contains("broken.ttf", LogLevel::Error));

  HeadlessRenderer renderer;
  renderer.SetFont(font);
  TextLayout layout;
  TextParams p;
  p.fontSize = 20;
  // The first line is 2 × 20 = 40 wide and the second, two narrow letters, is shorter, so the
  // first sets the preferred width.
  layout.Update(renderer.glyphs(), "猫猫\nab", p);
  EXPECT_TRUE(layout.quads().empty());
  EXPECT_EQ(layout.lines().size(), 2u);
  EXPECT_FLOAT_EQ(layout.preferredWidth(), 40);  // wide characters take a full em
  EXPECT_GT(layout.lineHeight(), 0);
}

}  // namespace
}  // namespace engine
