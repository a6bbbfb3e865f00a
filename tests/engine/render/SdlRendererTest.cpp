/*
 * Renders through SDL's software renderer into a surface in memory and reads the resulting pixels.
 * The fixture owns the surface and the renderer drawing into it, and its Frame helper wraps a
 * drawing callback between a clear to dark blue and the present. Tests draw quads, sprites or text
 * that way and compare single pixels or count colours. The screenshot test runs its frame by hand,
 * as it has to save in the middle of it.
 */
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Engine/Core/World.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/SdlRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/TextLayout.h"

namespace engine {
namespace {

// The real SDL backend, drawing in software into a surface: no display needed.
class SdlSurfaceRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // Pixel reads whole 32-bit values from this surface, so its format must stay at four bytes a
    // pixel with the colour in the low three.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 200, 120, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(surface_, nullptr);
    renderer_ = SdlRenderer::ForSurface(surface_);
    ASSERT_NE(renderer_, nullptr);
  }
  void TearDown() override {
    // The renderer draws into the surface, so it has to go before the surface is freed.
    renderer_.reset();
    SDL_FreeSurface(surface_);
  }
  uint32_t Pixel(int x, int y) {  // 0xRRGGBB
    // The pitch counts bytes and may include padding at the end of a row, so the row is found by
    // bytes before the pointer becomes one to pixels.
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) + y * surface_->pitch);
    return row[x] & 0xFFFFFF;
  }
  void Frame(const std::function<void(Renderer&)>& draw) {
    renderer_->BeginFrame();
    renderer_->Clear(Color::FromRGBA8(0x000040FF));
    draw(*renderer_);
    renderer_->Present();
  }

  World world_;  // whose font the text is drawn with
  SDL_Surface* surface_ = nullptr;
  std::unique_ptr<SdlRenderer> renderer_;
};

TEST_F(SdlSurfaceRender, QuadsClearAndClip) {
  EXPECT_EQ(renderer_->outputSize(), glm::ivec2(200, 120));
  Frame([](Renderer& r) {
    r.DrawQuad(Affine2D::Translation(10, 10), {0, 0, 20, 20}, Color{1, 0, 0, 1});
    r.PushClip({100, 0, 20, 120});
    // The quad spans 90 to 130 and the clip 100 to 120. The samples at 95 and 125 lie inside the
    // quad but outside the clip, and must show the background.
    r.DrawQuad(Affine2D::Translation(90, 10), {0, 0, 40, 20}, Color{0, 1, 0, 1});
    r.PopClip();
  });
  EXPECT_EQ(Pixel(15, 15), 0xFF0000u);
  EXPECT_EQ(Pixel(5, 5), 0x000040u);
  EXPECT_EQ(Pixel(110, 15), 0x00FF00u);
  EXPECT_EQ(Pixel(95, 15), 0x000040u);   // left of the clip
  EXPECT_EQ(Pixel(125, 15), 0x000040u);  // right of the clip
}

TEST_F(SdlSurfaceRender, ScreenshotIsAPngOfTheFrame) {
  const auto path = std::filesystem::temp_directory_path() / "thimbleworth_render_shot.png";
  renderer_->BeginFrame();
  renderer_->Clear(Color::FromRGBA8(0x000040FF));
  renderer_->DrawQuad({}, {0, 0, 20, 20}, Color{1, 0, 0, 1});
  // Saving comes before Present, since SDL does not promise that a frame's pixels can still be
  // read after it.
  ASSERT_TRUE(renderer_->SaveScreenshot(path.string()));
  renderer_->Present();
  SDL_Surface* shot = IMG_Load(path.string().c_str());
  ASSERT_NE(shot, nullptr);
  EXPECT_EQ(shot->w, 200);
  EXPECT_EQ(shot->h, 120);
  SDL_FreeSurface(shot);
  std::filesystem::remove(path);
}

TEST_F(SdlSurfaceRender, SvgSpriteAndPlaceholderShow) {
  auto green = Sprite::FromSvg("green",
                               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\">"
                               "<rect width=\"40\" height=\"20\" fill=\"#00ff00\"/></svg>");
  Sprite missing;
  Frame([&](Renderer& r) {
    r.DrawSprite(*green, Affine2D::Translation(10, 10), {0, 0, 80, 40}, Color::White());
    r.DrawSprite(missing, Affine2D::Translation(120, 10), {0, 0, 20, 20}, Color::White());
  });
  // The 40 × 20 picture is stretched over 10 to 90 by 10 to 50, and this is its centre.
  EXPECT_EQ(Pixel(50, 30), 0x00FF00u);
  // A sprite without a picture shows as solid magenta, so it stands out on screen.
  EXPECT_EQ(Pixel(130, 20), 0xFF00FFu);
}

TEST_F(SdlSurfaceRender, TextPixelsComeFromTheAtlasInTheirColour) {
  if (!Font::Default()->valid()) GTEST_SKIP() << "no font for the game's texts on this machine";
  TextLayout label;
  TextParams p;
  p.fontSize = 40;
  label.Update(renderer_->glyphs(), "<color=red>猫</color>☆", p);
  Frame([&](Renderer& r) { r.DrawText(label, Affine2D::Translation(10, 10)); });
  int red = 0, white = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      // Exact matches count just the fully covered pixels; glyph edges blend with the background
      // and are left out.
      if (Pixel(x, y) == 0xFF0000u) ++red;
      if (Pixel(x, y) == 0xFFFFFFu) ++white;
    }
  EXPECT_GT(red, 50);
  EXPECT_GT(white, 50);
  // Two colours still make one batch, because colour travels with the vertices and both glyphs
  // come from the same atlas texture.
  EXPECT_EQ(renderer_->frameStats().batches, 1u);
}

}  // namespace
}  // namespace engine
