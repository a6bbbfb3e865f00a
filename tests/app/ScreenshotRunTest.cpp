// The built game asked for a screenshot of its last frame, headless: no display, real pixels.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

class ScreenshotRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("thimbleworth-shot-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir, ignored);
  }
  int Run(const std::string& options) {
    const std::string command = "'" + std::string(THIMBLEWORTH_APP) + "' --headless --data-dir '" +
                                (dir / "data").string() + "' " + options + " >'" + (dir / "out").string() + "' 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::path dir;
};

TEST_F(ScreenshotRunTest, TheLastFrameOfAFramesRunIsWrittenAsPng) {
  const fs::path shot = dir / "menu.png";
  ASSERT_EQ(Run("--frames 20 --screenshot '" + shot.string() + "'"), 0);
  SDL_Surface* loaded = IMG_Load(shot.string().c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 1280);
  EXPECT_EQ(loaded->h, 720);
  // The main menu is on it: far more than the clear colour.
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  std::set<uint32_t> colours;
  const auto* pixels = static_cast<const uint8_t*>(argb->pixels);
  for (int y = 0; y < argb->h; y += 8)
    for (int x = 0; x < argb->w; x += 8)
      colours.insert(reinterpret_cast<const uint32_t*>(pixels + y * argb->pitch)[x] & 0xFFFFFF);
  EXPECT_GT(colours.size(), 20u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(loaded);
}

// A font file that does not load leaves no text invisible: the game falls back to its own font,
// so the menu looks exactly as it does with no font given.
TEST_F(ScreenshotRunTest, AFontThatDoesNotLoadFallsBackAndTheMenuLooksTheSame) {
  const fs::path notes = dir / "notes.ttf";
  std::ofstream(notes) << "these are notes, not a font\n";
  ASSERT_EQ(Run("--frames 20 --screenshot '" + (dir / "default.png").string() + "'"), 0);
  fs::remove_all(dir / "data");
  ASSERT_EQ(Run("--frames 20 --font '" + notes.string() + "' --screenshot '" + (dir / "fallback.png").string() + "'"),
            0);
  std::ifstream a(dir / "default.png", std::ios::binary), b(dir / "fallback.png", std::ios::binary);
  const std::string shotA((std::istreambuf_iterator<char>(a)), {}), shotB((std::istreambuf_iterator<char>(b)), {});
  EXPECT_FALSE(shotA.empty());
  EXPECT_TRUE(shotA == shotB) << "the same picture, byte for byte";
}

TEST_F(ScreenshotRunTest, AShotThatCannotBeTakenOrWrittenFailsTheRun) {
  EXPECT_EQ(Run("--screenshot '" + (dir / "a.png").string() + "'"), 2) << "needs --frames";
  EXPECT_EQ(Run("--frames 0 --screenshot '" + (dir / "a.png").string() + "'"), 2);
  EXPECT_FALSE(fs::exists(dir / "a.png"));
  EXPECT_EQ(Run("--frames 3 --screenshot '" + (dir / "no such folder" / "a.png").string() + "'"), 1);
}

}  // namespace
