/*
 * Runs a screen of 64 by 32 without a window and follows one requested capture. The callback draws
 * into the frame and saves it as a PNG, which is then read back to check size and pixels.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include "Engine/Platform/SoftwareScreen.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/SdlRenderer.h"
#include "support/TestWorld.h"

namespace {
using namespace engine;

class SoftwareScreenTest : public testing_support::TestWorld {};

TEST_F(SoftwareScreenTest, HeadlessFramesHavePixelsAndTheNextOneIsCapturedBeforeItIsShown) {
  SoftwareScreen screen(*world, 64, 32);
  ASSERT_TRUE(screen.valid());
  EXPECT_EQ(world->screenWidth(), 64);
  const auto file = dataDir() / "shot.png";
  int captures = 0;
  world->Service<Display>().CaptureNextFrame([&](Renderer& renderer) {
    ++captures;
    renderer.DrawQuad(Affine2D{}, Rect{0, 0, 8, 8}, Color::FromRGBA8(0x00FF00FF));
    // A failed assertion here leaves just the callback; the checks on the loaded file then stop
    // the test.
    ASSERT_TRUE(dynamic_cast<SdlRenderer&>(renderer).SaveScreenshot(file.string()));
  });
  Frames(3);
  EXPECT_EQ(captures, 1) << "only the next frame";
  SDL_Surface* shot = IMG_Load(file.string().c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 64);
  EXPECT_EQ(shot->h, 32);
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_ARGB8888, 0);
  const auto* pixels = static_cast<const uint32_t*>(argb->pixels);
  EXPECT_EQ(pixels[0] & 0xFFFFFF, 0x00FF00u) << "drawn into the frame before it was saved";
  // The square covers columns 0 to 7 of the first row, so column 40 must keep another colour.
  EXPECT_NE(pixels[40] & 0xFFFFFF, 0x00FF00u);
  SDL_FreeSurface(argb);
  SDL_FreeSurface(shot);
}

}  // namespace
