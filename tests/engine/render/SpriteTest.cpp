/*
 * Follows a sprite from its file or SVG text to the texture it is drawn with. Content tests write
 * small files into a temporary folder and load them by relative path; the art tests walk the
 * game's own pictures. Size tests compare the size read from the SVG text with the one SDL_image
 * rasterises. The cache tests count rasterisations while the drawn size changes, because sizes are
 * rounded up to buckets and a picture is made once per bucket.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/World.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteCache.h"

namespace engine {
namespace {

// Twice as wide as it is high, which the proportion and bucket tests below rely on.
const char* kGreenSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
    "<rect width=\"40\" height=\"20\" fill=\"#00ff00\"/></svg>";

// A world whose content roots point at a fresh folder for the test.
class SpriteContent : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("thimbleworth_sprites_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Write opens files inside Art and does not create folders, so the folder has to exist first.
    std::filesystem::create_directories(root_ / "Art");
    Paths::SetContentRoots({root_});
    Log::StartCapture();
  }
  void TearDown() override {
    Log::StopCapture();
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& relative, const std::string& bytes) {
    // The unnamed stream is closed at the end of this statement, so the file is complete when the
    // caller loads it.
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }

  World world;
  std::filesystem::path root_;
};

TEST_F(SpriteContent, SvgFromContentHasItsNaturalSize) {
  Write("Art/cat.svg", kGreenSvg);
  auto sprite = Sprite::Load("Art/cat.svg");
  ASSERT_TRUE(sprite->valid());
  EXPECT_EQ(sprite->format(), Sprite::Format::Svg);
  EXPECT_EQ(sprite->naturalSize(), glm::vec2(40, 20));
  EXPECT_EQ(sprite->name(), "Art/cat.svg");
  EXPECT_FALSE(Log::HasErrors());
}

TEST_F(SpriteContent, PngKeepsItsResolutionWhateverTheDrawnSize) {
  // A 3 × 2 opaque red PNG.
  static const char kPng[] =
      "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x03\x00\x00\x00\x02\x08\x06\x00\x00"
      "\x00\x9D\x74\x66\x1A\x00\x00\x00\x11\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\xC0\xF0\x1F\x86\x19\x90\x39\x00\x9B\x7E"
      "\x0B\xF5\x72\xB0\xB9\x3C\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82";
  // The bytes contain zeros, so the length is passed explicitly; one is taken off for the
  // literal's own terminator.
  Write("Art/red.png", std::string(kPng, sizeof(kPng) - 1));
  auto sprite = Sprite::Load("Art/red.png");
  ASSERT_TRUE(sprite->valid());
  EXPECT_EQ(sprite->format(), Sprite::Format::Png);
  EXPECT_EQ(sprite->naturalSize(), glm::vec2(3, 2));
  HeadlessRenderer r;
  const auto& small = r.sprites().Get(*sprite, 6, 4);
  const auto& big = r.sprites().Get(*sprite, 300, 200);
  // Both requests give the very same entry: a PNG is kept at 3 × 2 and scaled when drawn, so the
  // requested size makes no second texture. The first reference is read again after the second
  // Get, so entries must not move when another is asked for.
  EXPECT_EQ(&small, &big);
  EXPECT_EQ(small.width, 3);
  EXPECT_EQ(r.sprites().rasterisations(), 1u);
}

TEST_F(SpriteContent, MissingOrBrokenFilesGiveAPlaceholderAndAClearError) {
  Write("Art/broken.svg", "<svg this is not an svg");
  Write("Art/noise.png", "not a png at all");
  // Three ways to fail: no such file, an SVG that does not parse and a PNG that does not decode.
  // Load still returns a sprite for each, and the log names the path.
  for (const char* path : {"Art/missing.svg", "Art/broken.svg", "Art/noise.png"}) {
    Log::StartCapture();
    auto sprite = Sprite::Load(path);
    EXPECT_FALSE(sprite->valid()) << path;
    EXPECT_TRUE(Log::Contains(path, LogLevel::Error)) << path;

    HeadlessRenderer r;
    r.BeginFrame();
    r.Clear(Color(0, 0, 0, 1));
    r.DrawSprite(*sprite, {}, {0, 0, 32, 32}, Color::White());
    r.Present();
    ASSERT_EQ(r.batches().size(), 1u);
    // The placeholder is an untextured magenta quad, so drawing it needs no picture.
    EXPECT_EQ(r.batches()[0].texture, kNoTexture);
    const auto& v = r.lastBatchVertices()[0];
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 0);
    EXPECT_EQ(v.b, 255);
  }
}

TEST(SpriteArt, EverySpriteOfTheGameLoadsAndRasterises) {
  // The shipped pictures, through a new world's content roots.
  World world;
  // One known picture serves to locate the art folder, whose other files are then listed from
  // disk. A newly added picture is thus covered without a change here.
  auto art = Paths::FindContent("Art/catcoin.svg");
  ASSERT_TRUE(art) << "content folder not found";
  Log::StartCapture();
  HeadlessRenderer r;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(art->parent_path())) {
    if (entry.path().extension() != ".svg" && entry.path().extension() != ".png") continue;
    auto sprite = Sprite::Load("Art/" + entry.path().filename().string());
    EXPECT_TRUE(sprite->valid()) << entry.path();
    EXPECT_GT(sprite->naturalSize().x, 0) << entry.path();
    EXPECT_NE(r.sprites().Get(*sprite, 64, 64).texture, kNoTexture) << entry.path();
    ++count;
  }
  // Without this, a folder with no matching files would pass unnoticed.
  EXPECT_GT(count, 0);
  EXPECT_FALSE(Log::HasErrors());
  Log::StopCapture();
}

// The size the rasteriser gives when an SVG is rasterised at its own size.
std::optional<glm::vec2> RasterisedSize(const std::string& svg) {
  // The stream reads straight from the string's memory, so the string must outlive it; it is
  // closed before the function returns. IMG_LoadSVG_RW leaves the closing to its caller.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
  SDL_Surface* surface = IMG_LoadSVG_RW(rw);
  SDL_RWclose(rw);
  if (!surface) return std::nullopt;
  glm::vec2 size(surface->w, surface->h);
  SDL_FreeSurface(surface);
  return size;
}

TEST(SpriteArt, EverySvgDeclaresTheSizeItRasterisesAt) {
  World world;
  auto art = Paths::FindContent("Art/catcoin.svg");
  ASSERT_TRUE(art) << "content folder not found";
  int count = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(art->parent_path())) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string svg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto declared = Sprite::DeclaredSvgSize(svg);
    ASSERT_TRUE(declared) << entry.path();
    // A declared size is certain by now, so a picture that cannot be rasterised, which gives an
    // empty optional, fails here as well.
    EXPECT_EQ(declared, RasterisedSize(svg)) << entry.path();
    ++count;
  }
  EXPECT_GT(count, 0);
}

TEST(SpriteSvgSize, DeclaredSizeMatchesTheRasteriserOrIsLeftToIt) {
  // The accepted forms include single quotes, spaces around the equals sign, commas in the viewBox
  // and a px suffix. The stroke-width of 3 must not be taken for a width. A surface has whole
  // dimensions, so the declared size for 40.2 × 19.5 has to come out whole too.
  struct Case {
    const char* root;  // the svg element, before a shape 30 × 10 at (5, 5)
    bool declared;
  } cases[] = {
      {"<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 48 24'>", true},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48px\" height=\"24px\">", true},
      {"<svg width=\"40.2\" height=\"19.5\" viewBox=\"0 0 80 40\" xmlns=\"http://www.w3.org/2000/svg\">", true},
      {"<svg\n  width = '48'\n  viewBox='0,0,10,24'\n  xmlns='http://www.w3.org/2000/svg'>", true},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" stroke-width=\"3\" viewBox=\"-4 -4 20 30\">", true},
      // Left to the rasteriser: no size at all, units, percentages, a nested svg.
      {"<svg xmlns=\"http://www.w3.org/2000/svg\">", false},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"2cm\" height=\"1cm\">", false},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"100%\" viewBox=\"0 0 48 24\">", false},
      {"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"48\"><svg width=\"10\" height=\"10\"/>", false},
  };
  for (const auto& c : cases) {
    // The shape gives the rasteriser something to measure when the root element states no size.
    const std::string svg = std::string(c.root) + "<rect x=\"5\" y=\"5\" width=\"30\" height=\"10\"/></svg>";
    const auto declared = Sprite::DeclaredSvgSize(svg);
    EXPECT_EQ(declared.has_value(), c.declared) << c.root;
    if (declared) {
      // A declared size is optional, but a wrong one is not allowed: it would change the sprite's
      // natural size depending on how the size was found.
      EXPECT_EQ(declared, RasterisedSize(svg)) << c.root;
    }

    // Either way the sprite has the size the rasteriser gives.
    Log::StartCapture();
    auto sprite = Sprite::FromSvg("case", svg);
    ASSERT_TRUE(sprite->valid()) << c.root;
    EXPECT_EQ(sprite->naturalSize(), RasterisedSize(svg)) << c.root;
    EXPECT_FALSE(Log::HasErrors()) << c.root;
    Log::StopCapture();
  }
}

TEST(SpriteCacheTest, BucketsRoundUpInStepsThatGrowWithSize) {
  // Exact steps stay as they are and anything above goes to the next: 65 goes to 80, a step of 16,
  // and 257 to 288, a step of 32. Results stay between 8 and 2048, so 0.2 is raised and 5000 is
  // capped.
  struct Case {
    float px;
    int bucket;
  } cases[] = {{0.2f, 8},  {8, 8},     {8.5f, 16}, {64, 64},     {65, 80},
               {256, 256}, {257, 288}, {600, 640}, {1500, 1536}, {5000, 2048}};
  for (const auto& c : cases) EXPECT_EQ(SpriteCache::Bucket(c.px), c.bucket) << c.px;
}

TEST(SpriteCacheTest, ASpriteIsRasterisedOncePerSizeNeverPerFrame) {
  auto sprite = Sprite::FromSvg("green", kGreenSvg);
  ASSERT_TRUE(sprite->valid());
  HeadlessRenderer r;
  // Draws 20 turned copies at the given scale. Rotation and position must not affect the size
  // asked of the cache.
  auto frame = [&](float scale) {
    r.BeginFrame();
    r.Clear(Color(0, 0, 0, 1));
    for (int i = 0; i < 20; ++i)
      r.DrawSprite(*sprite, Affine2D::TRS({float(i), 0}, 0.3f, {scale, scale}), {0, 0, 40, 20}, Color::White());
    r.Present();
  };
  for (int i = 0; i < 5; ++i) frame(1);
  // One hundred draws over five frames share a single raster and texture.
  EXPECT_EQ(r.sprites().rasterisations(), 1u);
  EXPECT_EQ(r.totalStats().textureCreates, 1u);
  EXPECT_EQ(r.frameStats().batches, 1u);

  frame(2);
  EXPECT_EQ(r.sprites().rasterisations(), 2u);
  frame(1);
  frame(1.9f);  // same bucket as ×2
  // At scale 1.9 the width is 40 × 1.9 = 76, which rounds up to the 80 already made for scale 2.
  // Going back to scale 1 finds its old raster still there.
  EXPECT_EQ(r.sprites().rasterisations(), 2u);

  // A pop tween from 0.1 to 1 passes through few buckets, and repeating it costs nothing.
  for (int pass = 0; pass < 2; ++pass)
    for (int step = 0; step <= 60; ++step) frame(0.1f + 0.9f * float(step) / 60);
  const uint64_t afterSweep = r.sprites().rasterisations();
  // The sweep asks for widths from 4 to 40 in 61 steps, but the limit of 12 also includes the two
  // rasters made earlier. One raster per step would exceed it by far.
  EXPECT_LE(afterSweep, 12u);
  for (int step = 0; step <= 60; ++step) frame(0.1f + 0.9f * float(step) / 60);
  // A further sweep adds nothing, so the rasters of earlier sizes are kept and not replaced by the
  // latest.
  EXPECT_EQ(r.sprites().rasterisations(), afterSweep);
}

TEST(SpriteCacheTest, RasterKeepsTheSpriteProportions) {
  auto sprite = Sprite::FromSvg("green", kGreenSvg);
  HeadlessRenderer r;
  // Drawn 100 wide and 20 high (stretched): the raster is big enough for the wider side.
  const auto& entry = r.sprites().Get(*sprite, 100, 20);
  // Width needs a scale of 100 / 40 = 2.5 and height just 20 / 20 = 1, so width decides. 100
  // rounds up to the bucket 112, and the height follows from the proportions: 112 × 20 / 40 = 56.
  EXPECT_EQ(entry.width, 112);
  EXPECT_EQ(entry.height, 56);
}

}  // namespace
}  // namespace engine
