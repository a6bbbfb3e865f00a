/*
 * Lays out short tagged strings with TextLayout and checks the resulting lines, quads and
 * measurements against glyph advances from the fixture's atlas. Update takes the atlas, the text
 * and a TextParams; its results are then read through lines(), chars(), quads() and the preferred
 * sizes, so it has to run before anything is read. The atlas is shared by the layouts within a
 * test, and its hit, miss, page and generation counters show whether an Update looked up glyphs
 * again or found them already rasterised. The atlas reset test also goes through the renderer,
 * because the reset happens in BeginFrame.
 */
#include <gtest/gtest.h>
#include <utf8.h>

#include <iterator>
#include <string>

#include "Engine/Render/TextLayout.h"
#include "HeadlessRenderFixture.h"

namespace engine {
namespace {

// An int because the atlas and Advance are asked for whole pixel sizes; the checks that compare
// floats convert it.
constexpr int kSize = 32;

class TextLayoutTest : public test::HeadlessRenderFixture {
 protected:
  // Wrapping, alignment and the minimum font size stay at their defaults, so a test that depends
  // on one of them sets it after this call.
  TextParams Params(float width = 0, float height = 0) {
    TextParams p;
    p.fontSize = kSize;
    p.width = width;
    p.height = height;
    return p;
  }
  // Left edge of each line: the left of its first glyph minus that glyph's bearing.
  float LineLeft(const TextLayout& layout, size_t line) {
    // The line must start with a glyph that has ink: a blank or an empty line has no quad of its
    // own, and the index would then point at a later glyph or past the end. The lookups use kSize,
    // so this suits only layouts made at that size and at one pixel per unit.
    const auto& l = layout.lines()[line];
    size_t quadIndex = 0;
    for (size_t li = 0; li < line; ++li)
      for (uint32_t i = layout.lines()[li].first; i < layout.lines()[li].end; ++i)
        if (atlas().Get(layout.chars()[i].codepoint, kSize).width > 0) ++quadIndex;
    const auto& g = atlas().Get(layout.chars()[l.first].codepoint, kSize);
    return layout.quads()[quadIndex].rect.x - float(g.offsetX);
  }
  std::u32string LineText(const TextLayout& layout, size_t line) {
    std::u32string s;
    // first to end is a half-open range into chars(), and blanks left hanging at the end of a
    // wrapped line are part of it.
    const auto& l = layout.lines()[line];
    for (uint32_t i = l.first; i < l.end; ++i) s += layout.chars()[i].codepoint;
    return s;
  }
};

TEST_F(TextLayoutTest, EachGlyphCarriesItsTagColour) {
  TextLayout layout;
  TextParams p = Params();
  p.color = Color::FromRGBA8(0x808080FF);
  // The inner tag overrides the outer one for B only. After both closing tags C falls back to the
  // colour in the parameters, and the tags themselves produce no quads.
  layout.Update(atlas(), "<color=#FF0000FF>A<color=green>B</color></color>C", p);
  ASSERT_EQ(layout.quads().size(), 3u);
  EXPECT_EQ(layout.quads()[0].color.ToRGBA8(), 0xFF0000FFu);
  EXPECT_EQ(layout.quads()[1].color.ToRGBA8(), 0x00FF00FFu);
  EXPECT_EQ(layout.quads()[2].color.ToRGBA8(), 0x808080FFu);
  // Glyphs advance left to right on one baseline.
  EXPECT_LT(layout.quads()[0].rect.x, layout.quads()[1].rect.x);
  EXPECT_LT(layout.quads()[1].rect.x, layout.quads()[2].rect.x);
}

TEST_F(TextLayoutTest, LineFeedsStackLinesOneLineHeightApart) {
  TextLayout layout;
  layout.Update(atlas(), "中\n中\n\n中", Params());
  ASSERT_EQ(layout.lines().size(), 4u);
  ASSERT_EQ(layout.quads().size(), 3u);
  const float h = layout.lineHeight();
  EXPECT_GT(h, float(kSize));
  EXPECT_FLOAT_EQ(layout.quads()[1].rect.y - layout.quads()[0].rect.y, h);
  // The empty line still takes its full height, which puts two line heights between the second and
  // third glyphs.
  EXPECT_FLOAT_EQ(layout.quads()[2].rect.y - layout.quads()[1].rect.y, 2 * h);
  EXPECT_FLOAT_EQ(layout.quads()[0].rect.x, layout.quads()[2].rect.x);
  EXPECT_FLOAT_EQ(layout.preferredHeight(), 4 * h);
  // The preferred width is that of the widest line, here a single character, and not the sum over
  // the lines.
  EXPECT_FLOAT_EQ(layout.preferredWidth(), float(Advance(U'中', kSize)));
}

TEST_F(TextLayoutTest, AlignTagCentresOnlyItsOwnLine) {
  TextLayout layout;
  const float width = 400;
  // The middle line lies outside both tags, so it shows that the alignment returns to the default
  // left once a tag is closed.
  layout.Update(atlas(), "<align=\"center\">猫猫</align>\n猫\n<align=right>猫</align>", Params(width));
  ASSERT_EQ(layout.lines().size(), 3u);
  const float em = float(Advance(U'猫', kSize));
  EXPECT_FLOAT_EQ(layout.lines()[0].width, 2 * em);
  // The centred offset is rounded to a whole pixel. With an advance of 32 it would be (400 - 64) /
  // 2 = 168.
  EXPECT_FLOAT_EQ(LineLeft(layout, 0), std::round((width - 2 * em) / 2));
  EXPECT_FLOAT_EQ(LineLeft(layout, 1), 0);
  EXPECT_FLOAT_EQ(LineLeft(layout, 2), width - em);
}

TEST_F(TextLayoutTest, DefaultAlignmentAndVerticalAlignment) {
  TextLayout top, middle, bottom;
  // The rectangle is larger than the text both ways; without spare room the alignments would give
  // the same positions.
  TextParams p = Params(300, 200);
  p.align = HAlign::Right;
  top.Update(atlas(), "猫", p);
  p.verticalAlign = VAlign::Middle;
  middle.Update(atlas(), "猫", p);
  p.verticalAlign = VAlign::Bottom;
  bottom.Update(atlas(), "猫", p);
  const float em = float(Advance(U'猫', kSize));
  EXPECT_FLOAT_EQ(LineLeft(top, 0), 300 - em);
  const float h = top.lineHeight();
  // The glyph's own vertical bearing is the same in all three layouts, so subtracting the
  // top-aligned y leaves just the shift made by the vertical alignment.
  const float y0 = top.quads()[0].rect.y;
  EXPECT_FLOAT_EQ(middle.quads()[0].rect.y - y0, std::round((200 - h) / 2));
  EXPECT_FLOAT_EQ(bottom.quads()[0].rect.y - y0, 200 - h);
}

TEST_F(TextLayoutTest, ChineseWrapsAtAnyCharacterButKeepsPunctuationWithIt) {
  TextLayout layout;
  const int em = Advance(U'猫', kSize);
  // Room for exactly five full-width characters, with one spare unit so that the fifth does not
  // depend on an exact float comparison.
  TextParams p = Params(float(5 * em) + 1);
  p.wrap = true;
  layout.Update(atlas(), "猫猫是晨昏，昏暗的时候工作效率更高。", p);
  ASSERT_EQ(layout.lines().size(), 4u);
  // "昏" would end line 0 but "，" must not start a line, so both move down together.
  EXPECT_EQ(LineText(layout, 0), U"猫猫是晨");
  EXPECT_EQ(LineText(layout, 1), U"昏，昏暗的");
  EXPECT_EQ(LineText(layout, 2), U"时候工作效");
  EXPECT_EQ(LineText(layout, 3), U"率更高。");
  for (size_t i = 0; i < 3; ++i) EXPECT_LE(layout.lines()[i].width, p.width) << i;
  // Preferred width ignores wrapping: the whole sentence on one line.
  EXPECT_GT(layout.preferredWidth(), p.width * 3);
  EXPECT_FLOAT_EQ(layout.preferredHeight(), 4 * layout.lineHeight());
}

TEST_F(TextLayoutTest, LatinWrapsAtBlanksAndBreaksWordsLongerThanALine) {
  TextLayout layout;
  auto width = [&](std::u32string_view s) {
    int w = 0;
    for (char32_t c : s) w += Advance(c, kSize);
    return float(w);
  };
  // The two spare units are meant to be less than a blank needs, so the blank after "world" hangs
  // over the edge instead of pushing the word down.
  TextParams p = Params(width(U"hello world") + 2);
  p.wrap = true;
  layout.Update(atlas(), "hello world again", p);
  ASSERT_EQ(layout.lines().size(), 2u);
  EXPECT_EQ(LineText(layout, 0), U"hello world ");
  EXPECT_EQ(LineText(layout, 1), U"again");
  EXPECT_FLOAT_EQ(layout.lines()[0].width, width(U"hello world"));  // trailing blank not counted

  // No blank to break at, so the word is cut wherever the line is full: "abc", "def", "g". The
  // same layout object is reused, so the new text and width must replace the earlier result.
  p.width = width(U"abc") + 1;
  layout.Update(atlas(), "abcdefg", p);
  ASSERT_EQ(layout.lines().size(), 3u);
  EXPECT_EQ(LineText(layout, 0), U"abc");
  EXPECT_EQ(LineText(layout, 2), U"g");
}

TEST_F(TextLayoutTest, WithoutWrapLinesRunPastTheRectangle) {
  TextLayout layout;
  // Six characters are far wider than 40, yet they stay on one line because wrapping is off by
  // default.
  layout.Update(atlas(), "猫猫猫猫猫猫", Params(40));
  EXPECT_EQ(layout.lines().size(), 1u);
}

TEST_F(TextLayoutTest, ShrinkingTextTakesTheLargestWholePixelSizeThatFitsItsRectangle) {
  // The rectangles below are multiples of this advance, so whether a row fits follows from
  // counting characters: six in a width of 5 * one are one too many.
  const float one = float(Advance(U'猫', kSize));  // a Chinese character's advance at full size
  struct Case {
    const char* name;
    const char* text;
    float width, height;
    bool wrap;
    bool shrinks;
  };
  const Case cases[] = {
      {"fits already", "猫猫猫", 4 * one, 2 * one, false, false},
      {"one line too wide", "猫猫猫猫猫猫", 5 * one, 2 * one, false, true},
      {"wrapped lines too tall", "猫猫猫猫猫猫", 5 * one, 1.3f * one, true, true},
      {"a long word broken over too many lines", "271604.94/s", 3 * one, 1.3f * one, true, true},
      {"no size fits: the smallest", "猫猫猫猫猫猫猫猫猫猫", 2 * one, 2 * one, false, true},
  };
  // Each row is laid out twice, first at the full size with no minimum set, then with a minimum
  // that permits shrinking.
  for (const Case& c : cases) {
    TextParams p = Params(c.width, c.height);
    p.wrap = c.wrap;
    TextLayout plain, fitted;
    plain.Update(atlas(), c.text, p);
    p.minFontSize = kSize * 0.6f;
    fitted.Update(atlas(), c.text, p);
    // Allowing shrinking must not disturb text that already fits: the size and every rectangle
    // stay exactly the same.
    if (!c.shrinks) {
      EXPECT_EQ(fitted.pixelSize(), kSize) << c.name;
      ASSERT_EQ(fitted.quads().size(), plain.quads().size()) << c.name;
      for (size_t i = 0; i < plain.quads().size(); ++i) EXPECT_EQ(fitted.quads()[i].rect, plain.quads()[i].rect);
      continue;
    }
    // 32 * 0.6 = 19.2, and 19 would fall below the minimum, so the smallest size allowed is 20.
    const int smallest = 20;  // 60 % of 32, rounded up to a whole pixel
    ASSERT_LT(fitted.pixelSize(), kSize) << c.name;
    ASSERT_GE(fitted.pixelSize(), smallest) << c.name;
    // Half a unit of tolerance on both measures absorbs rounding. The width is checked line by
    // line because preferredWidth() ignores wrapping.
    auto fits = [&](const TextLayout& l) {
      if (l.preferredHeight() > c.height + 0.5f) return false;
      for (const auto& line : l.lines())
        if (line.width > c.width + 0.5f) return false;
      return true;
    };
    // At the smallest size the text may still overflow, as ten characters in a width of two do, so
    // a fit is required only above it.
    if (fitted.pixelSize() > smallest) {
      EXPECT_TRUE(fits(fitted)) << c.name;
    }
    // One pixel larger would not have fitted.
    TextParams larger = Params(c.width, c.height);
    larger.wrap = c.wrap;
    // No minimum is set here, so this layout keeps exactly the size asked for. Without this check,
    // a search that shrank further than needed would pass.
    larger.fontSize = float(fitted.pixelSize() + 1);
    TextLayout next;
    next.Update(atlas(), c.text, larger);
    EXPECT_FALSE(fits(next)) << c.name;
    // Bounds the quads by the reduced size, so a layout that reported a smaller size but kept much
    // taller glyphs would fail.
    for (const auto& q : fitted.quads()) EXPECT_LE(q.rect.h, float(fitted.pixelSize()) * 1.5f) << c.name;
  }
  // Lines end in line feeds: the empty line after the last one takes no room.
  TextLayout lines;
  TextParams twoLines = Params(4 * one, 0);
  lines.Update(atlas(), "猫\n猫", twoLines);
  // Exactly the height of two lines at full size, so a third line that counted would force a
  // smaller size.
  twoLines.height = lines.preferredHeight();
  twoLines.minFontSize = kSize * 0.6f;
  lines.Update(atlas(), "猫\n猫\n", twoLines);
  EXPECT_EQ(lines.pixelSize(), kSize);
  // A third line with a character in it does count, unlike the empty one above, so the text has to
  // shrink.
  lines.Update(atlas(), "猫\n猫\n猫", twoLines);
  EXPECT_LT(lines.pixelSize(), kSize);

  // A shrunk label laid out once is not laid out again while nothing changes.
  TextParams p = Params(2 * one, 2 * one);
  p.wrap = false;
  p.minFontSize = kSize * 0.6f;
  TextLayout label;
  EXPECT_TRUE(label.Update(atlas(), "猫猫猫", p));
  // Hits plus misses is the total number of glyph lookups, so an unchanged sum means that the
  // second Update asked the atlas for nothing. The parameters still ask for size 32, so the
  // comparison must be with the request and not with the smaller size it led to.
  const uint64_t lookups = atlas().hits() + atlas().misses();
  EXPECT_FALSE(label.Update(atlas(), "猫猫猫", p));
  EXPECT_EQ(atlas().hits() + atlas().misses(), lookups);
}

TEST_F(TextLayoutTest, UnchangedLabelIsNotLaidOutAgain) {
  TextLayout layout;
  TextParams p = Params(200, 50);
  EXPECT_TRUE(layout.Update(atlas(), "Hi 猫", p));
  const uint64_t lookups = atlas().hits() + atlas().misses();
  // Equal text in a different buffer: the comparison has to be by content, not by address.
  EXPECT_FALSE(layout.Update(atlas(), std::string("Hi ") + "猫", p));
  EXPECT_EQ(atlas().hits() + atlas().misses(), lookups);

  // Update returns true when it lays out again. One thing changes at a time from here: the colour,
  // then the text, then nothing but the call to Invalidate.
  p.color = Color(0, 0, 0, 1);
  EXPECT_TRUE(layout.Update(atlas(), "Hi 猫", p));
  EXPECT_TRUE(layout.Update(atlas(), "Hi 猫!", p));
  layout.Invalidate();
  EXPECT_TRUE(layout.Update(atlas(), "Hi 猫!", p));
}

TEST_F(TextLayoutTest, SecondLayoutOfTheSameTextFindsEveryGlyphInTheAtlas) {
  const char* text = "<color=red>恭喜喵！</color>你已经把所有内容都解锁了！ABC☆";
  TextLayout first, second;
  first.Update(atlas(), text, Params());
  // Taken after the first layout, so that any glyph the second one has to rasterise shows up as an
  // additional miss.
  const uint64_t misses = atlas().misses();
  const size_t pages = atlas().pageCount();
  EXPECT_GT(misses, 0u);
  EXPECT_EQ(pages, 1u);
  second.Update(atlas(), text, Params());
  EXPECT_EQ(atlas().misses(), misses);
  EXPECT_EQ(atlas().pageCount(), pages);
  ASSERT_EQ(first.quads().size(), second.quads().size());
  for (size_t i = 0; i < first.quads().size(); ++i) {
    // Equal texture and coordinates mean that both layouts draw from the same place in the atlas,
    // not from a second copy.
    EXPECT_EQ(first.quads()[i].uv, second.quads()[i].uv);
    EXPECT_EQ(first.quads()[i].texture, second.quads()[i].texture);
  }
  // The same characters at another size are other glyphs.
  TextParams bigger = Params();
  bigger.fontSize = 48;
  second.Update(atlas(), text, bigger);
  EXPECT_GT(atlas().misses(), misses);
}

TEST_F(TextLayoutTest, CanvasScaleRasterisesAtScreenPixelsButLaysOutInLocalUnits) {
  // A label of size 32 on a canvas shown at half size uses the 16-pixel glyphs.
  TextParams screen = Params(200, 40);
  screen.fontSize = 16;
  screen.align = HAlign::Center;
  TextParams local = Params(400, 80);
  local.fontSize = 32;
  local.align = HAlign::Center;
  // 32 units * 0.5 pixels per unit = 16 pixels, the size the other label asks for directly. The
  // rectangle is doubled as well, so that centring gives offsets in the same ratio.
  local.pixelsPerUnit = 0.5f;
  TextLayout a, b;
  a.Update(atlas(), "猫A☆", screen);
  b.Update(atlas(), "猫A☆", local);
  ASSERT_EQ(a.quads().size(), b.quads().size());
  for (size_t i = 0; i < a.quads().size(); ++i) {
    // Texture and coordinates are the same while the rectangles are twice as large: the scale
    // affects the geometry, not the choice of glyph.
    EXPECT_EQ(a.quads()[i].texture, b.quads()[i].texture);
    EXPECT_EQ(a.quads()[i].uv, b.quads()[i].uv);
    EXPECT_FLOAT_EQ(b.quads()[i].rect.x, 2 * a.quads()[i].rect.x);
    EXPECT_FLOAT_EQ(b.quads()[i].rect.w, 2 * a.quads()[i].rect.w);
  }
  EXPECT_FLOAT_EQ(b.preferredWidth(), 2 * a.preferredWidth());
  EXPECT_FLOAT_EQ(b.lineHeight(), 2 * a.lineHeight());
}

TEST_F(TextLayoutTest, AFullAtlasStartsOverBetweenFramesAndStaleLayoutsAreRedone) {
  TextParams big = Params();
  big.fontSize = 256;  // about a dozen glyphs per page
  TextLayout early;
  early.Update(atlas(), "猫", big);
  // The early layout's quads belong to this generation, and a changed number is what makes them
  // stale.
  const uint32_t generation = atlas().generation();

  std::string many;
  // Two hundred different characters, since repeated ones would share a glyph. At about a dozen
  // per page they need some sixteen pages.
  for (char32_t c = 0x4E00; c < 0x4E00 + 200; ++c) utf8::append(c, std::back_inserter(many));
  TextLayout flood;
  flood.Update(atlas(), many, big);
  // Within the frame every glyph stays valid, on pages beyond the budget if need be.
  EXPECT_GT(atlas().pageCount(), size_t(GlyphAtlas::kMaxPages));
  EXPECT_EQ(atlas().generation(), generation);
  for (const auto& q : flood.quads()) EXPECT_NE(q.texture, kNoTexture);

  // The reset waits for the start of a frame because quads made earlier in a frame still point
  // into the pages. It empties the atlas and brings the page count back to the budget.
  renderer.BeginFrame();
  EXPECT_NE(atlas().generation(), generation);
  EXPECT_EQ(atlas().pageCount(), size_t(GlyphAtlas::kMaxPages));
  EXPECT_EQ(atlas().glyphCount(), 0u);
  // A layout left stale draws nothing; brought up to date it draws again.
  renderer.Clear(Color::White());
  renderer.DrawText(early, {});
  EXPECT_EQ(renderer.frameStats().quads, 0u);
  // Text and parameters are the same as before, so it is the new atlas generation alone that makes
  // Update lay out again.
  EXPECT_TRUE(early.Update(atlas(), "猫", big));
  renderer.DrawText(early, {});
  EXPECT_EQ(renderer.frameStats().quads, 1u);
  renderer.Present();
}

TEST_F(TextLayoutTest, StarAndChineseHaveGlyphs) {
  TextLayout layout;
  layout.Update(atlas(), "☆猫", Params());
  ASSERT_EQ(layout.quads().size(), 2u);
  for (const auto& q : layout.quads()) {
    // More than 16 units wide, half the font size, so an empty or very thin quad does not count as
    // a glyph.
    EXPECT_GT(q.rect.w, kSize / 2);
    EXPECT_NE(q.texture, kNoTexture);
  }
}

TEST_F(TextLayoutTest, EmptyTextHasOneEmptyLine) {
  TextLayout layout;
  // Nothing remains once the tags are removed, yet one line is kept, so code that reads lines()[0]
  // also works for empty text.
  layout.Update(atlas(), "<color=#FFFFFFFF></color>", Params(100, 100));
  EXPECT_TRUE(layout.quads().empty());
  EXPECT_EQ(layout.lines().size(), 1u);
  EXPECT_FLOAT_EQ(layout.preferredWidth(), 0);
}

}  // namespace
}  // namespace engine
