/*
 * Exercises the typing state: which characters are accepted, when a text is complete, what it is
 * worth and which text comes next. Texts enter through AddTemplate or, after loading, by
 * OnDeserialized resolving templateKeys to assets. TryType moves typingIndex along template_,
 * IsDone reports the end, and Done draws the next text and puts the index back to zero. Tests that
 * choose between texts script the random values before calling Done.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "GameData/_Script/DynamicData/TextTemplate.h"
#include "assets/gamedata/GameDataTestUtil.h"
#include "support/TestWorld.h"

using gamedata_test::Text;

namespace {

// Names come in the order the state walks its texts, so a repeated purchase shows up twice and a
// key without an asset not at all.
std::vector<std::string> Walk(const TextTemplate& state) {
  std::vector<std::string> names;
  for (const auto& data : state.GetTemplateEnumerable()) names.push_back(data->name());
  return names;
}

using TextTemplateWorldTest = testing_support::TestWorld;

// Each row is a content path and the JSON placed there.
const char* kTwoTexts[][2] = {
    {"Catalogue/Text/hulu.json",
     R"({"$type":"TextTemplateData","name":"Hulu","labels":["TextTemplate"],"template":"HULU"})"},
    {"Catalogue/Text/mimi.json",
     R"({"$type":"TextTemplateData","name":"Mimi","labels":["TextTemplate"],"template":"MIMIMI"})"},
};

}  // namespace

// With no keys the empty text takes any character but stays incomplete; completing it needs at
// least one owned key, as the next test shows.
TEST(TextTemplate, NothingOwnedAcceptsEverythingAndCompletesNothing) {
  TextTemplate state;
  for (char16_t ch : std::u16string(u"AZ\u2606x")) {
    EXPECT_TRUE(state.TryType(ch));
    EXPECT_FALSE(state.IsDone());
  }
  EXPECT_EQ(state.typingIndex, 0);
  EXPECT_EQ(state.GetWorth(), 1);
  state.Done();
  EXPECT_TRUE(state.template_.empty());
}

TEST(TextTemplate, FirstTextOwnedCompletesTheEmptyTextThenDrawsIt) {
  engine::World world;  // the draw of the next text
  TextTemplate state;
  state.AddTemplate(Text("Hulu", u"HULU"));
  EXPECT_TRUE(state.template_.empty()) << "buying leaves the current text";
  EXPECT_TRUE(state.TryType(u'Q'));
  EXPECT_TRUE(state.IsDone());
  EXPECT_EQ(state.GetWorth(), 1);
  state.Done();
  EXPECT_EQ(state.template_, u"HULU");
  EXPECT_EQ(state.typingIndex, 0);
  EXPECT_FALSE(state.IsDone());
}

TEST(TextTemplate, TypingAFiveLetterTextInOrder) {
  engine::World world;  // the draw of the next text
  TextTemplate state;
  state.AddTemplate(Text("Maobi", u"MAOBI"));
  // The first Done replaces the empty starting text with the owned one, so that typing has
  // something to match.
  state.Done();
  ASSERT_EQ(state.template_, u"MAOBI");
  for (char16_t ch : std::u16string(u"MAOBI")) {
    EXPECT_FALSE(state.IsDone());
    EXPECT_TRUE(state.TryType(ch));
  }
  EXPECT_TRUE(state.IsDone());
  EXPECT_EQ(state.typingIndex, 5);
  EXPECT_EQ(state.GetWorth(), 300);
  EXPECT_FALSE(state.TryType(u'M')) << "nothing past the end";
  state.Done();  // the only text comes again
  EXPECT_EQ(state.template_, u"MAOBI");
  EXPECT_EQ(state.typingIndex, 0);
}

TEST(TextTemplate, WrongCharacterIsRefusedAndTheRightOneStillAdvances) {
  engine::World world;  // the draw of the next text
  TextTemplate state;
  state.AddTemplate(Text("Hulu", u"HULU"));
  state.Done();
  EXPECT_TRUE(state.TryType(u'H'));
  EXPECT_FALSE(state.TryType(u'X'));
  EXPECT_FALSE(state.TryType(u'u')) << "no case folding";
  EXPECT_FALSE(state.TryType(u'\u2606'));
  EXPECT_EQ(state.typingIndex, 1);
  EXPECT_TRUE(state.TryType(u'U'));
  EXPECT_EQ(state.typingIndex, 2);
}

TEST(TextTemplate, IndexOutsideTheTextRefusesEverything) {
  TextTemplate state;
  state.AddTemplate(Text("Hulu", u"HULU"));
  state.template_ = u"HULU";
  // The text has four units, so these indices lie outside it; a refusal must leave the index as it
  // was rather than correct it.
  for (int32_t index : {-1, 5, 100}) {
    state.typingIndex = index;
    EXPECT_FALSE(state.TryType(u'H')) << index;
    EXPECT_EQ(state.typingIndex, index);
  }
  state.typingIndex = -1;
  EXPECT_FALSE(state.IsDone());
  state.Clear();
  EXPECT_EQ(state.typingIndex, 0);
  EXPECT_EQ(state.template_, u"HULU");
}

TEST(TextTemplate, WorthFollowsTheLengthAndKeyCountTable) {
  struct Row {
    size_t length;
    const char* k1;
    const char* k2;
    const char* k10;
  };
  // The rows agree with (length + 5)^14 × keys / 10^12 rounded down, plus 200. Rounding comes
  // after the multiplication: for length 6 one key gives 379 + 200 = 579, while two give 759 + 200
  // = 959, not 958.
  const std::vector<Row> rows = {
      {1, "200", "200", "200"},
      {5, "300", "400", "1200"},
      {6, "579", "959", "3997"},
      {10, "29392", "58585", "292129"},
      {15, "1638600", "3277000", "16384200"},
      {20, "37253102", "74506005", "372529229"},
      {30, "4139545322", "8279090444", "41395451423"},
  };
  for (const auto& row : rows) {
    for (auto [keys, worth] : {std::pair{1, row.k1}, std::pair{2, row.k2}, std::pair{10, row.k10}}) {
      TextTemplate state;
      // Worth uses the number of keys, so these need neither distinct names nor assets.
      state.templateKeys.assign(static_cast<size_t>(keys), "some text");
      state.template_ = std::u16string(row.length, u'A');
      EXPECT_EQ(state.GetWorth(), engine::BigInteger(worth)) << "L " << row.length << ", K " << keys;
    }
  }
}

TEST_F(TextTemplateWorldTest, DrawIsWeightedByLength) {
  TextTemplate state;
  state.AddTemplate(Text("Four", u"AAAA"));   // weight 20
  state.AddTemplate(Text("Six", u"BBBBBB"));  // weight 30
  // The draw is r = value × 50, walked in purchase order: [0, 20) is the first text.
  engine::Random::Script({0.0f, 0.39f, 0.41f, 1.0f});
  // The scripted values give r = 0, 19.5, 20.5 and 50. The last equals the total weight and must
  // still fall to the last text.
  std::vector<std::u16string> drawn;
  for (int i = 0; i < 4; ++i) {
    state.Done();
    drawn.push_back(state.template_);
  }
  EXPECT_EQ(drawn, (std::vector<std::u16string>{u"AAAA", u"AAAA", u"BBBBBB", u"BBBBBB"}));
}

TEST_F(TextTemplateWorldTest, ATextBoughtBetweenDrawsEntersTheNextDraw) {
  TextTemplate state;
  state.AddTemplate(Text("Four", u"AAAA"));
  // With one text the draw is 0.9 × 20 = 18, inside its range; after the second purchase it is 0.9
  // × 50 = 45, past the first 20.
  engine::Random::Script({0.9f, 0.9f});
  state.Done();
  EXPECT_EQ(state.template_, u"AAAA");
  state.AddTemplate(Text("Six", u"BBBBBB"));  // weights 20 and 30 now
  state.Done();
  EXPECT_EQ(state.template_, u"BBBBBB");
}

TEST_F(TextTemplateWorldTest, TextBoughtTwiceCountsTwiceInWorthButOnceInTheDraw) {
  TextTemplate state;
  const auto four = Text("Four", u"AAAA");
  state.AddTemplate(four);
  state.AddTemplate(Text("Six", u"BBBBBB"));
  state.AddTemplate(four);
  EXPECT_EQ(state.templateKeys, (std::vector<std::string>{"Four", "Six", "Four"}));
  EXPECT_EQ(Walk(state), (std::vector<std::string>{"Four", "Six", "Four"}));
  // Weights 20 and 30 as if bought once: 0.41 × 50 lands in the second text.
  engine::Random::Script({0.41f, 0.39f});
  // Both values are needed. Were the first text's weight doubled, 0.41 × 70 = 28.7 would stay
  // below 40 and draw it; were the repeat a third entry, 0.39 × 70 = 27.3 would draw the second
  // text.
  state.Done();
  EXPECT_EQ(state.template_, u"BBBBBB");
  state.Done();
  EXPECT_EQ(state.template_, u"AAAA");
  state.template_ = u"AAAAA";
  EXPECT_EQ(state.GetWorth(), 500) << "10^14 x 3 / 10^12 + 200";
}

TEST_F(TextTemplateWorldTest, AfterReadingFindsTheAssetsAndKeepsKeysWithoutOne) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& f : kTwoTexts) files.emplace_back(f[0], f[1]);
  UseContent(files);
  TextTemplate state;  // as the reader leaves it before the after-reading step
  state.templateKeys = {"Mimi", "Gone", "Hulu", "Mimi"};
  state.template_ = u"HULU";
  state.typingIndex = 2;
  state.OnDeserialized();
  EXPECT_EQ(Walk(state), (std::vector<std::string>{"Mimi", "Hulu", "Mimi"}));
  EXPECT_EQ(state.templateKeys.size(), 4u) << "the missing key stays for the next save";
  EXPECT_EQ(state.typingIndex, 2);
  state.template_ = u"AAAAA";
  EXPECT_EQ(state.GetWorth(), 600) << "10^14 x 4 / 10^12 + 200: the missing key still counts";
  // The draw holds Mimi with weight 30 and then Hulu with 20. The repeated Mimi adds no entry at
  // the end, so the top value lands on Hulu.
  engine::Random::Script({1.0f});
  state.Done();
  EXPECT_EQ(state.template_, u"HULU") << "the top end of the draw is the last text that can be drawn";
}

TEST_F(TextTemplateWorldTest, KeysWithoutAnyAssetCompleteTheEmptyTextForOneCoin) {
  UseContent({});
  TextTemplate state;
  state.templateKeys = {"Gone"};
  state.OnDeserialized();
  EXPECT_TRUE(Walk(state).empty());
  EXPECT_TRUE(state.TryType(u'A'));
  EXPECT_TRUE(state.IsDone());
  EXPECT_EQ(state.GetWorth(), 1);
  state.Done();
  EXPECT_TRUE(state.template_.empty());
}

TEST_F(TextTemplateWorldTest, ASavedTextWhoseAssetIsGoneIsFinishedAndThenNothingIsDrawn) {
  UseContent({});
  TextTemplate state;
  state.templateKeys = {"Gone"};
  state.template_ = u"HI";
  state.OnDeserialized();
  EXPECT_TRUE(state.TryType(u'H'));
  EXPECT_TRUE(state.TryType(u'I'));
  ASSERT_TRUE(state.IsDone());
  // Typing relied on template_ alone and needed no asset; Done then finds nothing to draw and
  // empties the text.
  state.Done();
  EXPECT_TRUE(state.template_.empty());
  EXPECT_EQ(state.typingIndex, 0);
}

TEST_F(TextTemplateWorldTest, AfterReadingWithNoKeysLeavesTheCatalogueUnread) {
  // A broken text file: reading the catalogue would log its error.
  UseContent({{"Catalogue/Text/hulu.json",
               R"({"$type":"TextTemplateData","name":"Hulu","labels":["TextTemplate"],"colour":1})"}});
  engine::Log::StartCapture();
  TextTemplate state;
  state.OnDeserialized();
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();

  // With a key present the same broken file is read and reported, so the silence before came from
  // skipping the catalogue.
  state.templateKeys = {"Hulu"};
  state.OnDeserialized();
  EXPECT_TRUE(engine::Log::Contains("colour", engine::LogLevel::Error)) << LogText();
}

TEST_F(TextTemplateWorldTest, AfterReadingPutsAnIndexTheTextCannotCompleteFromBackToZero) {
  UseContent({});
  struct Row {
    std::u16string text;
    int32_t read, kept;
  };
  // An index is kept from 0 up to one below the length: for HULU 3 stays, while 4, already at the
  // end, restarts at 0.
  const std::vector<Row> rows = {
      {u"HULU", 0, 0}, {u"HULU", 3, 3}, {u"HULU", 4, 0}, {u"HULU", 5, 0}, {u"HULU", -1, 0}, {u"", 0, 0}, {u"", 2, 0},
  };
  for (const auto& row : rows) {
    TextTemplate state;
    state.template_ = row.text;
    state.typingIndex = row.read;
    state.OnDeserialized();
    EXPECT_EQ(state.typingIndex, row.kept) << "read " << row.read;
  }
}
