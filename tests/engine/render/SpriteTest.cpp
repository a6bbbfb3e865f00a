#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteCache.h"

namespace engine {
namespace {

const char* kGreenSvg =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
    "<rect width=\"40\" height=\"20\" fill=\"#00ff00\"/></svg>";

// Content roots pointing at a fresh folder for the test, restored afterwards.
class SpriteContent : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = Paths::contentRoots();
    root_ = std::filesystem::temp_directory_path() /
            ("thimbleworth_sprites_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(root_ / "Art");
    Paths::SetContentRoots({root_});
    Log::StartCapture();
  }
  void TearDown() override {
    Log::StopCapture();
    Paths::SetContentRoots(saved_);
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& relative, const std::string& bytes) {
    std::ofstream(root_ / relative, std::ios::binary) << bytes;
  }

  std::vector<std::filesystem::path> saved_;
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
  Write("Art/red.png", std::string(kPng, sizeof(kPng) - 1));
  auto sprite = Sprite::Load("Art/red.png");
  ASSERT_TRUE(sprite->valid());
  EXPECT_EQ(sprite->format(), Sprite::Format::Png);
  EXPECT_EQ(sprite->naturalSize(), glm::vec2(3, 2));
  HeadlessRenderer r;
  const auto& small = r.sprites().Get(*sprite, 6, 4);
  const auto& big = r.sprites().Get(*sprite, 300, 200);
  EXPECT_EQ(&small, &big);
  EXPECT_EQ(small.width, 3);
  EXPECT_EQ(r.sprites().rasterisations(), 1u);
}

TEST_F(SpriteContent, MissingOrBrokenFilesGiveAPlaceholderAndAClearError) {
  Write("Art/broken.svg", "<svg this is not an svg");
  Write("Art/noise.png", "not a png at all");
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
    EXPECT_EQ(r.batches()[0].texture, kNoTexture);
    const auto& v = r.lastBatchVertices()[0];
    EXPECT_EQ(v.r, 255);
    EXPECT_EQ(v.g, 0);
    EXPECT_EQ(v.b, 255);
  }
}

TEST(SpriteArt, EverySpriteOfTheGameLoadsAndRasterises) {
  // The shipped pictures, through the default content roots.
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
  EXPECT_GT(count, 0);
  EXPECT_FALSE(Log::HasErrors());
  Log::StopCapture();
}

TEST(SpriteCacheTest, BucketsRoundUpInStepsThatGrowWithSize) {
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
  auto frame = [&](float scale) {
    r.BeginFrame();
    r.Clear(Color(0, 0, 0, 1));
    for (int i = 0; i < 20; ++i)
      r.DrawSprite(*sprite, Affine2D::TRS({float(i), 0}, 0.3f, {scale, scale}), {0, 0, 40, 20}, Color::White());
    r.Present();
  };
  for (int i = 0; i < 5; ++i) frame(1);
  EXPECT_EQ(r.sprites().rasterisations(), 1u);
  EXPECT_EQ(r.totalStats().textureCreates, 1u);
  EXPECT_EQ(r.frameStats().batches, 1u);

  frame(2);
  EXPECT_EQ(r.sprites().rasterisations(), 2u);
  frame(1);
  frame(1.9f);  // same bucket as ×2
  EXPECT_EQ(r.sprites().rasterisations(), 2u);

  // A pop tween from 0.1 to 1 passes through few buckets, and repeating it costs nothing.
  for (int pass = 0; pass < 2; ++pass)
    for (int step = 0; step <= 60; ++step) frame(0.1f + 0.9f * float(step) / 60);
  const uint64_t afterSweep = r.sprites().rasterisations();
  EXPECT_LE(afterSweep, 12u);
  for (int step = 0; step <= 60; ++step) frame(0.1f + 0.9f * float(step) / 60);
  EXPECT_EQ(r.sprites().rasterisations(), afterSweep);
}

TEST(SpriteCacheTest, RasterKeepsTheSpriteProportions) {
  auto sprite = Sprite::FromSvg("green", kGreenSvg);
  HeadlessRenderer r;
  // Drawn 100 wide and 20 high (stretched): the raster is big enough for the wider side.
  const auto& entry = r.sprites().Get(*sprite, 100, 20);
  EXPECT_EQ(entry.width, 112);
  EXPECT_EQ(entry.height, 56);
}

}  // namespace
}  // namespace engine
