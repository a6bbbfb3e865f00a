/*
 * Checks the numbers that canvas scaling, anchored rects and layout groups produce. Apart from the
 * scale formula, which is called directly, the tests build a canvas and rects with the fixture's
 * helpers, run frames so that layout happens, then compare world positions and corners with values
 * worked out by hand. World units are pixels with y pointing up, and RootCanvas with just a name
 * gives a canvas of 1280 × 720 units, one per pixel. Corners are read as index 0 bottom-left, 1
 * top-left and 2 top-right.
 */
#include <gtest/gtest.h>

#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/GridLayoutGroup.h"
#include "Engine/UI/HorizontalLayoutGroup.h"
#include "Engine/UI/VerticalLayoutGroup.h"
#include "UiTestKit.h"

namespace {
using namespace engine;
using ui_test::UiTest;

using UiScalerTest = UiTest;

// The width and height ratios to the reference are mixed as logarithms. On 1080 × 1920 they are
// 0.5625 and 1.7778, which cancel to 1 at match 0.5. On 2560 × 1080 they are 1.3333 and 1, so half
// way is the square root of 1.3333, or 1.1547.
TEST_F(UiScalerTest, MatchBlendsWidthAndHeightInLogSpace) {
  struct Case {
    glm::vec2 screen;
    float match;
    float scale;
  };
  const Case cases[] = {
      {{1280, 720}, 0.0f, 2.0f / 3.0f}, {{1280, 720}, 1.0f, 2.0f / 3.0f},  // same aspect: any match
      {{1080, 1920}, 0.0f, 0.5625f},    {{1080, 1920}, 1.0f, 1.7777778f},  // portrait phone
      {{1080, 1920}, 0.5f, 1.0f},                                          // geometric mean, not 1.17
      {{2560, 1080}, 0.0f, 1.3333333f}, {{2560, 1080}, 1.0f, 1.0f},
      {{2560, 1080}, 0.5f, 1.1547005f}, {{3840, 2160}, 0.25f, 2.0f},
  };
  CanvasScaler scaler;
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ScaleWithScreenSize;
  scaler.referenceResolution = {1920, 1080};
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ComputeScaleFactor(c.screen), c.scale, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  // In this mode the screen size and matchWidthOrHeight, still 0.25 from the last case, must have
  // no effect on the result.
  scaler.uiScaleMode = CanvasScaler::ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 1.5f;
  EXPECT_FLOAT_EQ(scaler.ComputeScaleFactor({1080, 1920}), 1.5f);
}

TEST_F(UiScalerTest, RootCanvasRectIsTheScreenOverTheScaleAndWorldUnitsArePixels) {
  world->SetScreenSize(1080, 1920);
  GameObject* canvas = RootCanvas("Canvas", 0, {1920, 1080}, 0.0f);  // match the width
  GameObject* corner = Rect("TopRight", canvas, {100, 100}, {0, 0}, {1, 1}, {1, 1}, {1, 1});
  Frames(1);
  // Matching the width gives 0.5625, so the canvas stays 1920 units wide and the height takes what
  // is left: 1920 / 0.5625 = 3413.3 units.
  const float scale = 1080.0f / 1920.0f;
  EXPECT_NEAR(canvas->GetComponent<Canvas>()->scaleFactor(), scale, 1e-6f);
  EXPECT_NEAR(rect(canvas)->rect().w, 1920.0f, 1e-3f);
  EXPECT_NEAR(rect(canvas)->rect().h, 1920.0f / scale, 1e-2f);
  // The pivot of a top-right-anchored box is the screen's top-right pixel.
  EXPECT_NEAR(corner->transform()->position().x, 1080.0f, 1e-2f);
  EXPECT_NEAR(corner->transform()->position().y, 1920.0f, 1e-2f);
  EXPECT_NEAR(corner->transform()->lossyScale().x, scale, 1e-6f);

  // The scale goes from 0.5625 to 1 here, so a scale or canvas rect kept from the earlier frame
  // would leave the corner in the wrong place.
  world->SetScreenSize(1920, 1080);  // the window is resized: the next frame follows
  Frames(1);
  EXPECT_NEAR(corner->transform()->position().x, 1920.0f, 1e-2f);
  EXPECT_NEAR(corner->transform()->position().y, 1080.0f, 1e-2f);
}

using UiRectTransformTest = UiTest;

// The pivot lands at the point that lies the pivot's fraction of the way between the two anchors,
// plus the anchored position. The size is the distance between the anchors plus sizeDelta, so a
// negative delta insets a stretched rect.
TEST_F(UiRectTransformTest, PivotLandsWhereAnchorsPivotAndAnchoredPositionSay) {
  struct Case {
    const char* what;
    glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
    glm::vec2 world, size;
  };
  // In the top bar the anchors span the full width at y 720: x is half of 1280 = 640, y is 720 -
  // 10 = 710, and the size is 1280 + 0 by 0 + 100. In the right column a pivot of 0.25 over the
  // stretched height puts y at 0.25 × 720 = 180.
  const Case cases[] = {
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20}, {100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {1270, 700}, {100, 50}},
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {80, 40}, {640, 360}, {80, 40}},
      {"centre anchor, corner pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {5, -5}, {80, 40}, {645, 355}, {80, 40}},
      {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {640, 360}, {1260, 680}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 100}, {640, 710}, {1280, 100}},
      {"bottom bar, left pivot", {0, 0}, {1, 0}, {0, 0}, {0, 0}, {-100, 50}, {0, 0}, {1180, 50}},
      {"right column, stretched pivot", {1, 0}, {1, 1}, {1, 0.25f}, {0, 0}, {60, 0}, {1280, 180}, {60, 720}},
  };
  GameObject* canvas = RootCanvas("Canvas");
  for (const Case& c : cases) {
    GameObject* go = Rect(c.what, canvas, c.sizeDelta, c.anchored, c.anchorMin, c.anchorMax, c.pivot);
    Frames(1);
    const glm::vec3 p = go->transform()->position();
    EXPECT_NEAR(p.x, c.world.x, 1e-3f) << c.what;
    EXPECT_NEAR(p.y, c.world.y, 1e-3f) << c.what;
    EXPECT_NEAR(rect(go)->rect().w, c.size.x, 1e-3f) << c.what;
    EXPECT_NEAR(rect(go)->rect().h, c.size.y, 1e-3f) << c.what;
    GameObject::Destroy(go);
  }
}

// The panel's scale of 2 must reach the child's offset and size as well as its position, while the
// child's anchors work in the panel's unscaled 400 × 200 units.
TEST_F(UiRectTransformTest, NestedRectsFollowTheirParentsRectAndScale) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* panel = Rect("Panel", canvas, {400, 200}, {100, 50}, {0, 0}, {0, 0}, {0, 0});
  rect(panel)->localScale = glm::vec3(2.0f, 2.0f, 1.0f);
  GameObject* title = Rect("Title", panel, {0, 30}, {0, -5}, {0, 1}, {1, 1}, {0.5f, 1});
  Frames(1);
  // Panel spans (100,50)-(900,450) on screen; the title hangs 5 units (10 px) below its top.
  EXPECT_NEAR(title->transform()->position().x, 100 + 200 * 2, 1e-3f);
  EXPECT_NEAR(title->transform()->position().y, 50 + 200 * 2 - 10, 1e-3f);
  const auto corners = rect(title)->GetWorldCorners();
  EXPECT_NEAR(corners[0].x, 100.0f, 1e-3f);
  EXPECT_NEAR(corners[2].x, 900.0f, 1e-3f);
  // The title is 30 units high, doubled by the panel's scale.
  EXPECT_NEAR(corners[2].y - corners[0].y, 60.0f, 1e-3f);
}

// The box is anchored to the canvas's bottom-left corner at scale 1, so its anchored position and
// world position are the same numbers throughout.
TEST_F(UiRectTransformTest, SettersPlaceAtOnceAndLocalPositionWritesCarryIntoTheAnchoredPosition) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* box = Rect("Box", canvas, {50, 50}, {0, 0}, {0, 0}, {0, 0}, {0.5f, 0.5f});
  Frames(1);
  // No frame runs between this call and the checks, so the setter itself has to move the
  // transform.
  rect(box)->SetAnchoredPosition({30, 40});  // read back during the same Update
  EXPECT_NEAR(box->transform()->position().x, 30.0f, 1e-4f);
  EXPECT_NEAR(box->transform()->position().y, 40.0f, 1e-4f);

  // A tween moving localPosition, or SetPosition by world position, sticks and moves the anchor offset.
  box->transform()->localPosition.y += 25.0f;
  // Layout must take the moved localPosition as a new offset, 40 + 25 = 65, and not put the box
  // back at 40.
  Frames(1);
  EXPECT_NEAR(rect(box)->anchoredPosition.y, 65.0f, 1e-4f);
  EXPECT_NEAR(box->transform()->position().y, 65.0f, 1e-4f);
  box->transform()->SetPosition({300, 200, 0});
  Frames(1);
  EXPECT_NEAR(rect(box)->anchoredPosition.x, 300.0f, 1e-3f);
  EXPECT_NEAR(box->transform()->position().y, 200.0f, 1e-3f);

  // A parent that grows moves a child anchored to its right edge.
  GameObject* bar = Rect("Bar", canvas, {200, 40}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  GameObject* badge = Rect("Badge", bar, {10, 10}, {0, 0}, {1, 1}, {1, 1}, {1, 1});
  Frames(1);
  EXPECT_NEAR(badge->transform()->position().x, 200.0f, 1e-3f);
  // The badge's own fields stay untouched; its world x moves from 200 to 500 because its anchor
  // follows the bar's right edge.
  rect(bar)->SetSizeDelta({500, 40});
  Frames(1);
  EXPECT_NEAR(badge->transform()->position().x, 500.0f, 1e-3f);
}

// The copy carries the original's anchored position of (500, 500). Its first layout must keep the
// position written since then and not restore the cloned one.
TEST_F(UiRectTransformTest, ACopyPlacedByWorldPositionBeforeAnyLayoutKeepsIt) {
  GameObject* canvas = RootCanvas("Canvas", 0, {1920, 1080}, 1.0f);
  GameObject* original = Rect("FloatText", canvas, {80, 40}, {500, 500});
  Frames(1);
  GameObject* copy = GameObject::Instantiate(original, canvas->transform());
  copy->transform()->SetPosition({123, 456, 0});  // the same frame, as the pool does
  copy->transform()->localPosition.y += 30.0f;    // and the rise tween's first step
  Frames(1);
  EXPECT_NEAR(copy->transform()->position().x, 123.0f, 1e-3f);
  // The canvas matches the height, so a unit is 720 / 1080 of a pixel: the 30 units added to
  // localPosition are 20 pixels, giving y 476.
  EXPECT_NEAR(copy->transform()->position().y, 456.0f + 30.0f * 720.0f / 1080.0f, 1e-3f);
}

using UiLayoutGroupTest = UiTest;

TEST_F(UiLayoutGroupTest, VerticalGroupStacksRowsAndTheFitterSizesTheContent) {
  GameObject* canvas = RootCanvas("Canvas");
  // Content hangs from the top-left corner of the canvas, 300 wide.
  GameObject* content = Rect("Content", canvas, {300, 0}, {0, 0}, {0, 1}, {0, 1}, {0, 1});
  auto* group = content->AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom, as the expected edges below show.
  group->padding = {8, 4, 5, 7};
  group->spacing = 10;
  group->childForceExpand = true;
  auto* fitter = content->AddComponent<ContentSizeFitter>();
  fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  const float heights[] = {40, 60, 40};
  std::vector<GameObject*> rows;
  for (float h : heights) rows.push_back(Rect("Row", content, {50, h}));
  GameObject* hidden = Rect("Hidden", content, {50, 500});
  hidden->SetActive(false);  // inactive rows take no room
  Frames(2);

  // The fitter's height is 172. A hidden row that still counted would add its 500 and one more
  // spacing, giving 682.
  EXPECT_NEAR(rect(content)->rect().h, 5 + 40 + 10 + 60 + 10 + 40 + 7, 1e-3f);
  const float top = 720.0f;
  // The content's pivot is its top edge, so the rows count down from 720 whatever height the
  // fitter sets: 715, 665 and 595.
  const float expectTop[] = {top - 5, top - 5 - 40 - 10, top - 5 - 40 - 10 - 60 - 10};
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto c = rect(rows[i])->GetWorldCorners();
    EXPECT_NEAR(c[1].y, expectTop[i], 1e-3f) << "row " << i;
    EXPECT_NEAR(c[1].x, 8.0f, 1e-3f) << "row " << i;
    EXPECT_NEAR(c[2].x, 300.0f - 4.0f, 1e-3f) << "row " << i << " fills the padded width";
    EXPECT_NEAR(c[1].y - c[0].y, heights[i], 1e-3f) << "row " << i;
  }
}

TEST_F(UiLayoutGroupTest, GridPlacesKeysRowByRowAndHorizontalCentresARow) {
  GameObject* canvas = RootCanvas("Canvas");
  GameObject* keyboard = Rect("Keyboard", canvas, {600, 200}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  auto* grid = keyboard->AddComponent<GridLayoutGroup>();
  // Cells repeat every 50 + 5 = 55 units across and 60 + 4 = 64 down. The cell size replaces the
  // keys' own 10 × 10.
  grid->cellSize = {50, 60};
  grid->spacing = {5, 4};
  grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = 10;
  grid->padding = {2, 0, 3, 0};
  std::vector<GameObject*> keys;
  for (int i = 0; i < 27; ++i) keys.push_back(Rect("Key", keyboard, {10, 10}));
  Frames(1);
  struct Case {
    int index;
    float left, top;
  };
  // With ten columns, key 26 is in row 2, column 6: left 2 + 330 = 332, top 197 - 128 = 69. Keys 9
  // and 10 check the wrap at the row's end.
  const Case cases[] = {
      {0, 2, 200 - 3}, {9, 2 + 9 * 55, 200 - 3}, {10, 2, 200 - 3 - 64}, {26, 2 + 6 * 55, 200 - 3 - 128}};
  for (const Case& c : cases) {
    const auto corners = rect(keys[c.index])->GetWorldCorners();
    EXPECT_NEAR(corners[1].x, c.left, 1e-3f) << "key " << c.index;
    EXPECT_NEAR(corners[1].y, c.top, 1e-3f) << "key " << c.index;
    EXPECT_NEAR(rect(keys[c.index])->rect().w, 50.0f, 1e-3f);
  }

  GameObject* row = Rect("Row", canvas, {400, 100}, {0, 0}, {0, 0}, {0, 0}, {0, 0});
  auto* h = row->AddComponent<HorizontalLayoutGroup>();
  h->spacing = 20;
  // The children keep their own sizes and are centred vertically one by one: (100 - 40) / 2 = 30
  // for A and (100 - 80) / 2 = 10 for B.
  h->childAlignment = LayoutGroup::TextAnchor::MiddleCenter;
  GameObject* a = Rect("A", row, {100, 40});
  GameObject* b = Rect("B", row, {60, 80});
  Frames(1);
  // 100 + 20 + 60 = 180 wide, centred in 400: starts at 110.
  EXPECT_NEAR(rect(a)->GetWorldCorners()[0].x, 110.0f, 1e-3f);
  EXPECT_NEAR(rect(b)->GetWorldCorners()[0].x, 230.0f, 1e-3f);
  EXPECT_NEAR(rect(a)->GetWorldCorners()[0].y, 30.0f, 1e-3f);
  EXPECT_NEAR(rect(b)->GetWorldCorners()[0].y, 10.0f, 1e-3f);
}

}  // namespace
