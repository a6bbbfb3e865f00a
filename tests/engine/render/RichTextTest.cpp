/*
 * Feeds marked-up strings to the parser and checks the flat list it returns: one entry per visible
 * character, carrying its codepoint, colour and alignment. Valid tags vanish from the list and
 * change what follows them; whatever is not a valid tag stays in it as text. Two helpers keep the
 * tests short, one parsing with a fixed default colour and one reducing the result to its text.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/RichText.h"

namespace engine {
namespace {

// A grey that no tag in these tests produces, so a character left at the default cannot be
// mistaken for a coloured one.
constexpr Color kDefault{0.5f, 0.5f, 0.5f, 1};
const Color kRed{1, 0, 0, 1};

std::u32string Codepoints(const std::vector<RichText::Char>& chars) {
  std::u32string s;
  for (const auto& c : chars) s += c.codepoint;
  return s;
}

std::vector<RichText::Char> Parse(std::string_view text, HAlign align = HAlign::Left) {
  std::vector<RichText::Char> out;
  RichText::Parse(text, kDefault, align, out);
  return out;
}

TEST(RichText, TypedPartOfTheCurrentTextTakesTheTagColour) {
  // The play screen's current text: typed part in the correct colour, the rest plain.
  auto chars = Parse("<color=#FF000080>AB</color>C");
  ASSERT_EQ(Codepoints(chars), U"ABC");
  EXPECT_EQ(chars[0].color.ToRGBA8(), 0xFF000080u);
  EXPECT_EQ(chars[1].color.ToRGBA8(), 0xFF000080u);
  EXPECT_EQ(chars[2].color, kDefault);
}

TEST(RichText, EmptyColouredPartLeavesNoCharacters) {
  auto chars = Parse("<color=#FFFFFFFF></color>ABC");
  ASSERT_EQ(Codepoints(chars), U"ABC");
  // The tag pair encloses nothing, so its colour must not leak onto the A that follows.
  EXPECT_EQ(chars[0].color, kDefault);
}

TEST(RichText, ColourForms) {
  // Short forms double each digit, so F008 becomes FF000088, and a form without alpha is opaque.
  // Names may be quoted, and letter case does not matter in names, digits or the tag itself.
  struct Case {
    const char* tag;
    uint32_t rgba;
  } cases[] = {
      {"<color=#11223344>", 0x11223344}, {"<color=#112233>", 0x112233FF}, {"<color=#F00>", 0xFF0000FF},
      {"<color=#F008>", 0xFF000088},     {"<color=red>", 0xFF0000FF},     {"<color=\"orange\">", 0xFF8000FF},
      {"<color=White>", 0xFFFFFFFF},     {"<color=black>", 0x000000FF},   {"<color=yellow>", 0xFFFF00FF},
      {"<color=green>", 0x00FF00FF},     {"<color=blue>", 0x0000FFFF},    {"<COLOR=#abcdef>", 0xABCDEFFF},
      {"<#00FF00>", 0x00FF00FF},
  };
  for (const auto& c : cases) {
    auto chars = Parse(std::string(c.tag) + "x");
    ASSERT_EQ(Codepoints(chars), U"x") << c.tag;
    EXPECT_EQ(chars[0].color.ToRGBA8(), c.rgba) << c.tag;
  }
}

TEST(RichText, TagColoursAreNoMoreOpaqueThanTheLabel) {
  std::vector<RichText::Char> out;
  RichText::Parse("<color=#FF0000FF>a</color><color=#FF000040>b</color>c", Color(1, 1, 1, 0.5f), HAlign::Left, out);
  ASSERT_EQ(out.size(), 3u);
  EXPECT_EQ(out[0].color, Color(1, 0, 0, 0.5f));
  // The lower alpha wins and the two are not multiplied: 0x40 is already below one half and stays,
  // while the opaque red before it comes down to 0.5.
  EXPECT_EQ(out[1].color.ToRGBA8(), 0xFF000040u);
  EXPECT_EQ(out[2].color, Color(1, 1, 1, 0.5f));
}

TEST(RichText, NestedColoursReturnToTheEnclosingOne) {
  // Each closing tag undoes the latest opening one: c is blue, d is red again and e is back at the
  // default.
  auto chars = Parse("a<color=red>b<color=#0000FF>c</color>d</color>e</color>f");
  ASSERT_EQ(Codepoints(chars), U"abcdef");
  EXPECT_EQ(chars[0].color, kDefault);
  EXPECT_EQ(chars[1].color, kRed);
  EXPECT_EQ(chars[2].color.ToRGBA8(), 0x0000FFFFu);
  EXPECT_EQ(chars[3].color, kRed);
  EXPECT_EQ(chars[4].color, kDefault);
  EXPECT_EQ(chars[5].color, kDefault);  // a stray closing tag changes nothing
}

TEST(RichText, TextThatIsNotMarkupIsShownAsWritten) {
  const char* cases[] = {
      "a < b",           "1<2>3",      "<b>bold</b>", "<color=#GG0000>x", "<color=#12345>x", "<color=pink>x",
      "<align=middle>x", "<color=red", "<>",          "<size=20>x",
  };
  for (const char* text : cases) {
    auto chars = Parse(text);
    std::string shown;
    // The cases are plain ASCII, so narrowing a codepoint to char loses nothing.
    for (const auto& c : chars) shown += char(c.codepoint);
    EXPECT_EQ(shown, text);
    for (const auto& c : chars) EXPECT_EQ(c.color, kDefault) << text;
  }
  // A '<' just before a real tag stays text, and the tag still applies.
  auto chars = Parse("<<color=red>x");
  ASSERT_EQ(Codepoints(chars), U"<x");
  EXPECT_EQ(chars[0].color, kDefault);
  EXPECT_EQ(chars[1].color, kRed);
}

TEST(RichText, AlignmentTagsAndTheirClosingTag) {
  auto chars = Parse("<align=\"center\">猫</align>a<align=right>b<align=left>c</align>d</align>e", HAlign::Left);
  ASSERT_EQ(Codepoints(chars), U"猫abcde");
  // Closing goes back to the enclosing alignment, not to the label's: d is right-aligned again
  // after the inner left part, and e returns to the label's left.
  HAlign expected[] = {HAlign::Center, HAlign::Left, HAlign::Right, HAlign::Left, HAlign::Right, HAlign::Left};
  for (size_t i = 0; i < chars.size(); ++i) EXPECT_EQ(chars[i].align, expected[i]) << i;
}

TEST(RichText, CatStatusTextParses) {
  auto chars = Parse("<align=\"center\">橘猫</align>\n<color=red>疲惫 </color><color=red>饥饿 </color>\n");
  // Line breaks and spaces count as characters. Index 8 is therefore the space inside the second
  // red part, and index 9 the final line break outside it.
  ASSERT_EQ(Codepoints(chars), U"橘猫\n疲惫 饥饿 \n");
  EXPECT_EQ(chars[0].align, HAlign::Center);
  EXPECT_EQ(chars[3].color, kRed);
  EXPECT_EQ(chars[8].color, kRed);
  EXPECT_EQ(chars[9].color, kDefault);
}

TEST(RichText, PlainModeTakesTagsLiterally) {
  std::vector<RichText::Char> out;
  RichText::Parse("<color=red>x", kDefault, HAlign::Left, out, /*rich=*/false);
  // The tag's 11 characters and the x make 12.
  EXPECT_EQ(out.size(), 12u);
  EXPECT_EQ(out.back().color, kDefault);
}

TEST(RichText, BrokenUtf8BecomesReplacementCharacters) {
  // The literal is split because a hex escape takes in as many hex digits as follow, and b is one
  // of them.
  auto chars = Parse(
      "a\xFF"
      "b\xE7\x8C");  // a stray byte, then a cut-off 猫
  // The cut-off character had two of its three bytes, and each yields its own replacement.
  EXPECT_EQ(Codepoints(chars), U"a\uFFFDb\uFFFD\uFFFD");
}

TEST(RichText, VeryDeepNestingStaysBalanced) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "<color=red>";
  text += "x";
  for (int i = 0; i < 40; ++i) text += "</color>";
  text += "y";
  auto chars = Parse(text);
  // With 40 openings and 40 closings the x is still red and the y is back at the default, so no
  // level is left open.
  ASSERT_EQ(Codepoints(chars), U"xy");
  EXPECT_EQ(chars[0].color, kRed);
  EXPECT_EQ(chars[1].color, kDefault);
}

}  // namespace
}  // namespace engine
