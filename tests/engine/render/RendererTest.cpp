/*
 * Draws through the headless renderer and inspects the batches, vertices and counters it keeps
 * instead of pixels. Quads collect into a batch until the texture or the clip changes, and
 * transforms and colours go into the vertices, so they do not split one. The first tests cover
 * batching, transforms and clipping with plain quads; the last ones lay text out through a glyph
 * atlas and need the game's font.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Engine/Core/Log.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextLayout.h"
#include "HeadlessRenderFixture.h"

namespace engine {
namespace {

const Rect kUnit{0, 0, 10, 10};
const Rect kUv{0, 0, 1, 1};

TEST(RendererBatching, QuadsOfOneTextureAreOneBatch) {
  HeadlessRenderer r;
  TextureId t = r.CreateTexture(8, 8);
  r.BeginFrame();
  r.Clear(Color(0, 0, 0, 1));
  // Each quad has its own position, yet that ends up in its vertices and the batch goes on: 500
  // quads of 4 vertices make 2000.
  for (int i = 0; i < 500; ++i) r.DrawTexture(t, Affine2D::Translation(float(i), 0), kUnit, kUv, Color::White());
  r.Present();
  ASSERT_EQ(r.batches().size(), 1u);
  EXPECT_EQ(r.batches()[0].texture, t);
  EXPECT_EQ(r.batches()[0].vertexCount, 2000);
  EXPECT_EQ(r.frameStats().batches, 1u);
  EXPECT_EQ(r.frameStats().quads, 500u);
  EXPECT_EQ(r.frameStats().vertices, 2000u);
}

TEST(RendererBatching, EveryTextureChangeStartsABatch) {
  HeadlessRenderer r;
  TextureId a = r.CreateTexture(8, 8), b = r.CreateTexture(8, 8);
  r.BeginFrame();
  r.Clear(Color(0, 0, 0, 1));
  // a a b a, then untextured quads: four batches in drawing order.
  r.DrawTexture(a, {}, kUnit, kUv, Color::White());
  r.DrawTexture(a, {}, kUnit, kUv, Color::White());
  r.DrawTexture(b, {}, kUnit, kUv, Color::White());
  r.DrawTexture(a, {}, kUnit, kUv, Color::White());
  r.DrawQuad({}, kUnit, Color::White());
  r.DrawQuad({}, kUnit, Color::White());
  r.Present();
  ASSERT_EQ(r.batches().size(), 4u);
  EXPECT_EQ(r.batches()[0].texture, a);
  EXPECT_EQ(r.batches()[0].vertexCount, 8);
  // The second use of a is not joined to the first, since drawing it before b would change what
  // covers what.
  EXPECT_EQ(r.batches()[1].texture, b);
  EXPECT_EQ(r.batches()[2].texture, a);
  EXPECT_EQ(r.batches()[3].texture, kNoTexture);
  EXPECT_EQ(r.batches()[3].vertexCount, 8);
}

TEST(RendererBatching, NextFrameStartsFromZero) {
  HeadlessRenderer r;
  for (int frame = 0; frame < 3; ++frame) {
    r.BeginFrame();
    r.Clear(Color(0, 0, 0, 1));
    r.DrawQuad({}, kUnit, Color::White());
    r.Present();
  }
  // The frame counters cover the latest frame, while the totals add up over all three.
  EXPECT_EQ(r.frameStats().batches, 1u);
  EXPECT_EQ(r.totalStats().batches, 3u);
  EXPECT_EQ(r.presents(), 3u);
}

TEST(RendererGeometry, RotationAndScaleAroundAPivotAreBakedIntoTheVertices) {
  HeadlessRenderer r;
  r.BeginFrame();
  r.Clear(Color(0, 0, 0, 1));
  // A 10×10 quad scaled ×2 and turned a quarter around its centre, centre placed at (100, 50).
  Affine2D m = Affine2D::TRS({100, 50}, std::numbers::pi_v<float> / 2, {2, 2}, {5, 5});
  r.DrawQuad(m, kUnit, Color{1, 0.5f, 0, 0.25f});
  r.Present();
  const auto& v = r.lastBatchVertices();
  ASSERT_EQ(v.size(), 4u);
  // Top-left corner (0,0) is (-5,-5) from the pivot; ×2 and a clockwise quarter turn (y down)
  // put it at (+10, -10) from the centre.
  EXPECT_NEAR(v[0].x, 110, 1e-4);
  EXPECT_NEAR(v[0].y, 40, 1e-4);
  // Vertex 2 is the opposite corner (10,10): (5,5) from the pivot, (10,10) after scaling and
  // (-10,10) after the turn, which lands at (90,60).
  EXPECT_NEAR(v[2].x, 90, 1e-4);
  EXPECT_NEAR(v[2].y, 60, 1e-4);
  // Channels are rounded to the nearest byte: 0.5 × 255 = 127.5 gives 128, and 0.25 × 255 = 63.75
  // gives 64.
  EXPECT_EQ(v[0].r, 255);
  EXPECT_EQ(v[0].g, 128);
  EXPECT_EQ(v[0].b, 0);
  EXPECT_EQ(v[0].a, 64);
}

TEST(RendererGeometry, TransformsCompose) {
  Affine2D parent = Affine2D::Translation(10, 20) * Affine2D::Scale(2, 3);
  Affine2D child = Affine2D::Translation(1, 1);
  // The right-hand transform applies first: (1,2) moves to (2,3), is scaled to (4,9) and moves to
  // (14,29). The other order would give a different point.
  glm::vec2 p = (parent * child).Apply({1, 2});
  EXPECT_FLOAT_EQ(p.x, 10 + 2 * 2);
  EXPECT_FLOAT_EQ(p.y, 20 + 3 * 3);
}

TEST(RendererClip, ClipsNestAndSplitBatchesAndCullOutsideQuads) {
  HeadlessRenderer r;
  r.BeginFrame();
  r.Clear(Color(0, 0, 0, 1));
  r.DrawQuad({}, kUnit, Color::White());
  r.PushClip({0, 0, 100, 100});
  r.PushClip({50, 50, 100, 100});
  // A pushed clip is cut by the one around it: 50 to 150 within 0 to 100 leaves 50 to 100, a size
  // of 50.
  EXPECT_EQ(*r.currentClip(), (Rect{50, 50, 50, 50}));
  r.DrawQuad(Affine2D::Translation(60, 60), kUnit, Color::White());
  r.DrawQuad(Affine2D::Translation(200, 60), kUnit, Color::White());  // outside: dropped
  r.PopClip();
  r.PopClip();
  // With the stack empty there is no clip at all, which a null pointer expresses.
  EXPECT_EQ(r.currentClip(), nullptr);
  r.DrawQuad({}, kUnit, Color::White());
  r.Present();
  // The first and last quads share their state but stay apart, because the clipped one was drawn
  // between them.
  ASSERT_EQ(r.batches().size(), 3u);
  EXPECT_FALSE(r.batches()[0].clipped);
  EXPECT_TRUE(r.batches()[1].clipped);
  EXPECT_EQ(r.batches()[1].clip, (Rect{50, 50, 50, 50}));
  EXPECT_EQ(r.batches()[1].vertexCount, 4);
  EXPECT_FALSE(r.batches()[2].clipped);
}

class RendererText : public test::HeadlessRenderFixture {};

TEST_F(RendererText, ManyLabelsDrawInOneBatchFromTheAtlas) {
  std::vector<TextLayout> labels(50);
  TextParams p;
  p.fontSize = 28;
  // Two texts alternate, so later labels reuse glyphs that the first two put in the atlas.
  for (size_t i = 0; i < labels.size(); ++i) labels[i].Update(atlas(), i % 2 ? "猫猫打字" : "Catcoin 123", p);
  renderer.BeginFrame();
  renderer.Clear(Color(0, 0, 0, 1));
  for (size_t i = 0; i < labels.size(); ++i) renderer.DrawText(labels[i], Affine2D::Translation(0, float(i) * 30));
  renderer.Present();
  // One batch is possible because the glyphs fit on one atlas page and so share a texture.
  EXPECT_EQ(renderer.frameStats().batches, 1u);
  EXPECT_EQ(atlas().pageCount(), 1u);
  // Glyph textures were made while laying out, none while drawing.
  EXPECT_EQ(renderer.frameStats().textureCreates, 0u);
}

TEST_F(RendererText, ScaledCanvasTextLandsOnWholePixels) {
  // A label on a canvas shown at 0.75: laid out with that pixel scale, drawn with that scale.
  TextLayout label;
  TextParams p;
  p.fontSize = 32;
  p.width = 300;
  p.align = HAlign::Center;
  p.pixelsPerUnit = 0.75f;
  label.Update(atlas(), "猫猫 Cat", p);
  renderer.BeginFrame();
  renderer.Clear(Color::Black());
  // The fractional offset would put the glyphs between pixels if it were used as it is. The font
  // size of 32 comes to 24 pixels at this scale.
  renderer.DrawText(label, Affine2D::Translation(10.3f, 20.6f) * Affine2D::Scale(0.75f, 0.75f));
  renderer.Present();
  ASSERT_FALSE(renderer.lastBatchVertices().empty());
  for (const auto& v : renderer.lastBatchVertices()) {
    EXPECT_NEAR(v.x, std::round(v.x), 1e-3);
    EXPECT_NEAR(v.y, std::round(v.y), 1e-3);
  }
}

TEST_F(RendererText, AlphaMultiplierFadesAndHidesText) {
  TextLayout label;
  label.Update(atlas(), "<color=#FF000080>A</color>B", {});
  renderer.BeginFrame();
  renderer.Clear(Color(0, 0, 0, 1));
  renderer.DrawText(label, {}, 0.5f);
  renderer.Present();
  const auto& v = renderer.lastBatchVertices();
  ASSERT_EQ(v.size(), 8u);
  // The tag's alpha of 128 is halved to 64. The B, whose quad begins at vertex 4, starts out
  // opaque and gets 128.
  EXPECT_EQ(v[0].a, 64);
  EXPECT_EQ(v[4].a, 128);
  renderer.BeginFrame();
  renderer.Clear(Color(0, 0, 0, 1));
  renderer.DrawText(label, {}, 0.0f);
  renderer.Present();
  // Fully transparent text produces no quads, rather than invisible ones.
  EXPECT_EQ(renderer.frameStats().quads, 0u);
}

}  // namespace
}  // namespace engine
