/*
 * Checks what the UI sends to the renderer: which quads, in what order, where, with what alpha and
 * clip, and how many textures. The fixture puts a HeadlessRenderer into the world's Display, so
 * the tests can run frames and then read the recorded batches, vertices and counters. Layout works
 * with y up while recorded vertices have y down, so a canvas y becomes 720 - y in the
 * expectations. Tests that check drawing order give each image its own red value and read the
 * values back from the vertices.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Display.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "UiTestKit.h"

namespace {
using namespace engine;
using ui_test::UiTest;

class UiRenderTest : public UiTest {
 protected:
  // The base SetUp has to come first because the world is used below. The raw pointer is taken
  // before the move, since the unique_ptr is empty afterwards.
  void SetUp() override {
    UiTest::SetUp();
    auto r = std::make_unique<HeadlessRenderer>(glm::ivec2(1280, 720));
    renderer = r.get();
    world->Service<Display>().SetRenderer(std::move(r));
  }
  // Anchors and pivot are all at the bottom left, so the given position is the image's lower-left
  // corner in its parent's rect.
  GameObject* Coloured(const std::string& name, GameObject* parent, glm::vec2 size, glm::vec2 at, Color c) {
    GameObject* go = Rect(name, parent, size, at, {0, 0}, {0, 0}, {0, 0});
    go->AddComponent<Image>()->color = c;
    return go;
  }
  // The red channel of each quad of the last batch, in drawing order.
  std::vector<int> QuadReds() const {
    // A quad is four vertices in a row and its first one stands for its colour. Quads in earlier
    // batches are not seen, so callers rely on their images sharing the last batch.
    std::vector<int> reds;
    const auto& v = renderer->lastBatchVertices();
    for (size_t i = 0; i + 3 < v.size(); i += 4) reds.push_back(v[i].r);
    return reds;
  }
  // Owned by the Display; it stays usable while the Display keeps this renderer.
  HeadlessRenderer* renderer = nullptr;
};

TEST_F(UiRenderTest, AFrameNotDrawnDrawsAndPresentsNothingButACaptureWaitingIsDrawn) {
  GameObject* canvas = RootCanvas("Canvas", 0);
  Coloured("A", canvas, {10, 10}, {0, 0}, Color::FromRGBA8(0x100000FF));
  Display& display = world->Service<Display>();
  Frames(1);
  ASSERT_EQ(renderer->presents(), 1u);
  ASSERT_EQ(renderer->batches().size(), 1u);

  // From here presents() shows which frames were drawn: three undrawn frames leave it at 1, the
  // capture makes it 2, the frame after that adds nothing, and drawing again makes it 3.
  display.SetDrawing(false);
  Coloured("B", canvas, {10, 10}, {20, 0}, Color::FromRGBA8(0x200000FF));
  Frames(3);
  EXPECT_EQ(renderer->presents(), 1u);
  EXPECT_EQ(QuadReds(), (std::vector<int>{0x10})) << "the last drawn frame's batches, untouched";
  EXPECT_EQ(display.frameRenderer(), nullptr);
  EXPECT_EQ(display.renderer(), renderer) << "still there to measure text with";

  int captured = 0;
  // The sum tells the failures apart: 1 means one call with the right renderer, 2 means two such
  // calls, and 100 or more means another renderer was passed.
  display.CaptureNextFrame([&](Renderer& r) { captured += &r == renderer ? 1 : 100; });
  Frames(1);
  EXPECT_EQ(captured, 1);
  EXPECT_EQ(renderer->presents(), 2u);
  EXPECT_EQ(QuadReds(), (std::vector<int>{0x10, 0x20}));
  Frames(1);
  EXPECT_EQ(renderer->presents(), 2u) << "not drawn again once taken";
  display.SetDrawing(true);
  Frames(1);
  EXPECT_EQ(renderer->presents(), 3u);
}

// The canvases are created in the reverse of their sorting order, so drawing them in creation
// order would put 0x20 first.
TEST_F(UiRenderTest, CanvasesDrawBackToFrontAndScreenYPointsDown) {
  GameObject* top = RootCanvas("Top", 5);
  GameObject* bottom = RootCanvas("Bottom", 0);
  Coloured("B", top, {10, 10}, {0, 0}, Color::FromRGBA8(0x200000FF));
  Coloured("A1", bottom, {100, 50}, {0, 0}, Color::FromRGBA8(0x100000FF));
  GameObject* a2 = Coloured("A2", bottom, {10, 10}, {0, 0}, Color::FromRGBA8(0x110000FF));
  // Nested in the lowest canvas but sorting on its own above everything.
  auto* floating = Rect("FloatTextPool", a2, {0, 0})->AddComponent<Canvas>();
  floating->overrideSorting = true;
  floating->sortingOrder = 1001;
  Coloured("F", floating->gameObject(), {10, 10}, {0, 0}, Color::FromRGBA8(0x300000FF));
  Frames(1);
  // Within the lowest canvas the images follow the hierarchy, 0x10 before 0x11. The nested canvas
  // comes last by its own order of 1001, although its parent is in the lowest canvas.
  EXPECT_EQ(QuadReds(), (std::vector<int>{0x10, 0x11, 0x20, 0x30}));
  // A1 covers canvas (0,0)-(100,50): the bottom-left of the screen, rows 670..720.
  const auto& v = renderer->lastBatchVertices();
  float minY = 1e9f, maxY = -1e9f, maxX = -1e9f;
  // The first four vertices are A1, the first quad drawn.
  for (int i = 0; i < 4; ++i) {
    minY = std::min(minY, v[i].y);
    maxY = std::max(maxY, v[i].y);
    maxX = std::max(maxX, v[i].x);
  }
  EXPECT_FLOAT_EQ(minY, 670.0f);
  EXPECT_FLOAT_EQ(maxY, 720.0f);
  EXPECT_FLOAT_EQ(maxX, 100.0f);
}

// The window has no image of its own, so the quad counts cover the three coloured children alone.
// They lie on top of one another, which must not cause any to be dropped.
TEST_F(UiRenderTest, InactiveDisabledAndFadedPartsAreSkippedAndGroupAlphaMultiplies) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* window = Rect("Window", canvas, {0, 0}, {0, 0}, {0, 0}, {1, 1});
  auto* group = window->AddComponent<CanvasGroup>();
  Coloured("Shown", window, {10, 10}, {0, 0}, Color(1, 1, 1, 1));
  GameObject* hidden = Coloured("Hidden", window, {10, 10}, {0, 0}, Color(1, 1, 1, 1));
  GameObject* disabled = Coloured("Disabled", window, {10, 10}, {0, 0}, Color(1, 1, 1, 1));
  Frames(1);
  EXPECT_EQ(renderer->frameStats().quads, 3u);
  hidden->SetActive(false);
  disabled->GetComponent<Image>()->SetEnabled(false);
  group->alpha = 0.5f;
  Frames(1);
  EXPECT_EQ(renderer->frameStats().quads, 1u);
  // The image's alpha of 1 times the group's 0.5 is 127.5 of 255, stored as 128.
  EXPECT_EQ(renderer->lastBatchVertices()[0].a, 128);
  group->alpha = 0.0f;
  Frames(1);
  EXPECT_EQ(renderer->frameStats().quads, 0u);
}

TEST_F(UiRenderTest, ScrollViewClipsItsContentToTheViewport) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* view = Coloured("View", canvas, {300, 200}, {100, 100}, Color(1, 1, 1, 1));
  GameObject* content = Rect("Content", view, {0, 800}, {0, 0}, {0, 1}, {1, 1}, {0, 1});
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = rect(content);
  // The content hangs from the view's top at canvas y 300, and its rows are placed from its bottom
  // edge. Row 0 covers y 200 to 300 and row 1 covers 100 to 200, which fills the view; the other
  // six lie below it.
  for (int i = 0; i < 8; ++i) Coloured("Row", content, {300, 100}, {0, 700.0f - 100.0f * i}, Color(1, 0, 0, 1));
  Frames(1);
  ASSERT_FALSE(renderer->batches().empty());
  const auto& last = renderer->batches().back();
  EXPECT_TRUE(last.clipped);
  // Canvas (100,100)-(400,300) is screen x 100..400, y 420..620.
  EXPECT_EQ(last.clip, (engine::Rect{100, 420, 300, 200}));
  EXPECT_LT(renderer->frameStats().quads, 1u + 8u) << "rows wholly outside the viewport are culled";
}

TEST_F(UiRenderTest, PreserveAspectFitsTheSpriteAndSpriteSwapShowsThePressedSprite) {
  auto wide = Sprite::FromSvg(
      "wide",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="50"><rect width="100" height="50" fill="#f00"/></svg>)");
  auto pressed = Sprite::FromSvg(
      "pressed",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10"><rect width="10" height="10" fill="#0f0"/></svg>)");
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* icon = Rect("Icon", canvas, {100, 100}, {0, 0}, {0, 0}, {0, 0}, {0.5f, 0.5f});
  auto* image = icon->AddComponent<Image>();
  image->sprite = wide;
  image->preserveAspect = true;
  Frames(1);
  // This refers to the renderer's own vertices, so it is read before the next frame runs.
  const auto& v = renderer->lastBatchVertices();
  ASSERT_EQ(v.size(), 4u);
  float minY = 1e9f, maxY = -1e9f, minX = 1e9f, maxX = -1e9f;
  for (const auto& p : v) {
    minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
  }
  // The rect spans canvas (-50,-50)-(50,50) around the corner: a 100 × 50 band through its middle.
  EXPECT_FLOAT_EQ(maxX - minX, 100.0f);
  EXPECT_FLOAT_EQ(maxY - minY, 50.0f);
  // The band is centred on the canvas corner, so it reaches 25 pixels above the bottom of the
  // screen. The half beyond the screen edge stays in the vertices.
  EXPECT_FLOAT_EQ(minY, 720.0f - 25.0f);

  // The engine prefix is needed because the fixture's own Button function, used below to press the
  // mouse, hides the type's name.
  auto* button = icon->AddComponent<engine::Button>();
  button->transition = Selectable::Transition::SpriteSwap;
  button->spriteState.pressedSprite = pressed;
  Frames(1);
  PointerTo({10, 10});
  Button(MouseButton::Left, true);
  Frames(1);
  EXPECT_EQ(image->sprite, pressed);
  Button(MouseButton::Left, false);
  // The pointer leaves the icon before the frame, so the button is neither pressed nor hovered
  // when its sprite is checked.
  PointerTo({300, 300});
  Frames(1);
  EXPECT_EQ(image->sprite, wide) << "back to the template's sprite";
}

// The labels end in different letters, A to T, so no two share a whole text. The first frames may
// create textures; after them, setting an equal text again must create and upload none.
TEST_F(UiRenderTest, SteadyLabelsMakeNoTexturesFrameAfterFrame) {
  if (!Font::Default()->valid()) GTEST_SKIP() << "no font for the game's texts on this machine";
  GameObject* canvas = RootCanvas("Canvas", 0, {1920, 1080}, 1.0f);
  std::vector<TextLabel*> labels;
  for (int i = 0; i < 20; ++i) {
    GameObject* go = Rect("Label", canvas, {400, 60}, {0, -500.0f + 50.0f * i});
    auto* label = go->AddComponent<TextLabel>();
    label->SetText(u"猫猫打字 <color=#FF0000FF>☆</color> " + std::u16string(1, char16_t(u'A' + i)));
    labels.push_back(label);
  }
  Frames(3);
  EXPECT_GT(renderer->frameStats().quads, 20u);
  for (int i = 0; i < 5; ++i) {
    for (TextLabel* l : labels) l->SetText(l->text());  // the same text every frame, as the HUD does
    Frames(1);
    EXPECT_EQ(renderer->frameStats().textureCreates, 0u);
    EXPECT_EQ(renderer->frameStats().textureUploads, 0u);
  }
  // The markup colour survives a label colour change; alpha fades multiply.
  labels[0]->color = Color(0, 1, 0, 0.5f);
  Frames(1);
  bool sawRed = false, sawGreen = false;
  for (const auto& v : renderer->lastBatchVertices()) {
    if (v.r == 255 && v.g == 0 && v.a == 128) sawRed = true;
    if (v.g == 255 && v.r == 0 && v.a == 128) sawGreen = true;
  }
  EXPECT_TRUE(sawRed);
  EXPECT_TRUE(sawGreen);
}

}  // namespace
