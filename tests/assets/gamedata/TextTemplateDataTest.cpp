/*
 * Checks that a text's price grows with its length in UTF-16 units, and that a fresh asset is
 * empty and free.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameData/_Script/StaticData/TextTemplateData.h"

TEST(TextTemplateData, PriceFollowsTheLengthTable) {
  struct Row {
    size_t length;
    const char* price;
  };
  // Length 14 is where the power reaches 2^64; 30 is the longest shipped text.
  const std::vector<Row> rows = {
      {0, "0"},        {1, "0"},         {2, "0"},         {3, "0"},           {4, "2"},
      {5, "33"},       {6, "281"},       {7, "1853"},      {8, "10000"},       {10, "184884"},
      {12, "2177953"}, {14, "18446744"}, {15, "48661191"}, {20, "3011361496"}, {30, "1208925819614"},
  };
  // The rows agree with (length + 2)^16 / 10^12 rounded down: length 8 gives 10^16 / 10^12 =
  // 10000, and length 3 gives 0.
  TextTemplateData data;
  for (const auto& row : rows) {
    data.template_ = std::u16string(row.length, u'A');
    EXPECT_EQ(data.GetPrice(), engine::BigInteger(row.price)) << "length " << row.length;
  }
}

TEST(TextTemplateData, NewAssetHasEmptyTextAndCostsNothing) {
  const TextTemplateData data;
  EXPECT_TRUE(data.template_.empty());
  EXPECT_TRUE(data.description.empty());
  EXPECT_EQ(data.icon, nullptr);
  EXPECT_EQ(data.GetPrice(), 0);
}

TEST(TextTemplateData, PriceCountsSixteenBitUnits) {
  TextTemplateData data;
  data.template_ = u"\u732B\u732B\u732B\u732B";  // four Chinese characters, four units
  // Counting UTF-8 bytes would give 12 and the price 2177953.
  EXPECT_EQ(data.GetPrice(), 2);
}
