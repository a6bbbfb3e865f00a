#pragma once
#include <gtest/gtest.h>

#include "Engine/Core/World.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/GlyphAtlas.h"
#include "Engine/Render/HeadlessRenderer.h"

namespace engine::test {

// A headless renderer whose glyph atlas uses the game's font. Text tests need real metrics;
// on a machine without the font they are skipped rather than failed.
class HeadlessRenderFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!Font::Default()->valid()) GTEST_SKIP() << "no font for the game's texts on this machine";
  }
  GlyphAtlas& atlas() { return renderer.glyphs(); }
  int Advance(char32_t c, int size) { return atlas().Get(c, size).advance; }

  World world;  // first made, last gone: the font is the world's
  HeadlessRenderer renderer;
};

}  // namespace engine::test
