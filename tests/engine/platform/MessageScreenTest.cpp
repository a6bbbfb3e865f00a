// What a start that cannot go on shows in the game's window: the message in the game's font,
// wrapped within the window, with how to close it below.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "Engine/Platform/MessageScreen.h"
#include "Engine/Render/SdlRenderer.h"
#include "support/TestWorld.h"

namespace {
using namespace engine;

class MessageScreenTest : public testing_support::TestWorld {
 protected:
  // The rows and columns that hold ink (dark pixels) after drawing `message` at 1280 × 720.
  struct Ink {
    int top = 720, bottom = -1, left = 1280, right = -1;
    int rows = 0;
  };
  Ink Draw(const std::string& message) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
    Ink ink;
    {
      auto renderer = SdlRenderer::ForSurface(surface);
      MessageScreen::Draw(*renderer, message);
      SDL_LockSurface(surface);
      for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch);
        bool any = false;
        for (int x = 0; x < surface->w; ++x) {
          const uint32_t p = row[x];
          if (((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) > 3 * 110) continue;  // paper or faint
          any = true;
          ink.left = std::min(ink.left, x);
          ink.right = std::max(ink.right, x);
        }
        if (!any) continue;
        ++ink.rows;
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
      SDL_UnlockSurface(surface);
    }
    SDL_FreeSurface(surface);
    return ink;
  }
};

TEST_F(MessageScreenTest, TheMessageIsDrawnWrappedWithinTheWindowInTheGamesFont) {
  const Ink one = Draw("存档无法读取，游戏已停止，存档未被改动。");
  ASSERT_GT(one.rows, 10) << "Chinese glyphs drawn in ink";
  EXPECT_GT(one.left, 0);
  EXPECT_LT(one.right, 1279);

  // Five times as long: it wraps into more lines, still inside the window's middle.
  std::string longer;
  for (int i = 0; i < 5; ++i) longer += "存档无法读取，游戏已停止，存档未被改动。";
  const Ink five = Draw(longer + " /tmp/some/data/folder/player: Is a directory");
  EXPECT_GT(five.bottom - five.top, 2 * (one.bottom - one.top)) << "more lines";
  EXPECT_GE(five.left, 1280 / 10 - 2);
  EXPECT_LE(five.right, 1280 - 1280 / 10 + 2);
  EXPECT_GT(five.top, 0);
  EXPECT_LT(five.bottom, 719);
}

}  // namespace
