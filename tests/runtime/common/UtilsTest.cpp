/*
 * Checks two groups of helpers: the short text form of big integers, and the row helpers for lists
 * in the scene. The number tests compare GetStringWithUnit with a hand-written table, with values
 * on both sides of the powers of ten, and with ByDroppingDigits, a slow reference working on the
 * decimal text alone. The row tests need a live world, so they run on the TestWorld fixture and
 * build their objects by hand.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/CanvasGroup.h"
#include "Runtime/Common/Utils.h"
#include "support/TestWorld.h"

using engine::BigInteger;
using Quilmar::Utils;

namespace {

BigInteger Pow10(unsigned exponent) {
  return boost::multiprecision::pow(BigInteger(10), exponent);
}

// The rule as players see it: write every digit, then drop groups of three from the right.
std::string ByDroppingDigits(const BigInteger& n) {
  std::string s = n.str();
  // The minus sign takes one character of the text, so a negative number may keep four characters:
  // "-999" stays whole while "-1000" loses a group.
  const size_t limit = n.sign() < 0 ? 4 : 3;
  int unit = -1;
  // unit ends as the index of the last dropped group: "-1999999" becomes "-1999" (unit 0), then
  // "-1" (unit 1), which gives "-1M".
  while (s.size() > limit) {
    ++unit;
    s.erase(s.size() - 3);
  }
  // Index 8 is one past the table's last letter. 10^27 has 28 digits and loses nine groups, so it
  // lands here, and the capped text carries no sign even for negative input.
  if (unit >= 8) return "999Y";
  if (unit >= 0) s += Utils::BIG_INTEGER_UNITS[static_cast<size_t>(unit)];
  return s;
}

}  // namespace

TEST(UtilsGetStringWithUnit, WorkedValues) {
  const std::vector<std::pair<BigInteger, std::string>> cases = {
      {0, "0"},
      {7, "7"},
      {999, "999"},
      {1000, "1K"},
      {1999, "1K"},
      {12345, "12K"},
      {999999, "999K"},
      {1000000, "1M"},
      {123456789, "123M"},
      {BigInteger(1234567890), "1G"},
      {Pow10(12), "1T"},
      {Pow10(15) * 42, "42P"},
      {Pow10(18) * 999, "999E"},
      {Pow10(21), "1Z"},
      {Pow10(24), "1Y"},
      {Pow10(27) - 1, "999Y"},
      {Pow10(27), "999Y"},
      {Pow10(40) + 5, "999Y"},
      {-1, "-1"},
      {-999, "-999"},
      {-1000, "-1K"},
      {-1999999, "-1M"},
      {-(Pow10(27) - 1), "-999Y"},
      {-Pow10(27), "999Y"},
      {-Pow10(40), "999Y"},
  };
  for (const auto& [n, text] : cases) {
    EXPECT_EQ(Utils::GetStringWithUnit(n), text) << "n = " << n;
  }
}

TEST(UtilsGetStringWithUnit, EveryDigitCountAroundTheGroupEdges) {
  // 10^k - 1 keeps the top three digits; 10^k starts the next letter at "1", "10" or "100".
  for (unsigned k = 1; k <= 27; ++k) {
    // 10^k - 1 has k digits, and the subtraction keeps a full group of three in front: k = 6 gives
    // one group and "999K", k = 7 gives two groups and "9M".
    const unsigned groups = k <= 3 ? 0 : (k - 1) / 3;
    const std::string unit = groups == 0 ? "" : Utils::BIG_INTEGER_UNITS[groups - 1];
    const unsigned kept = k - 3 * groups;
    EXPECT_EQ(Utils::GetStringWithUnit(Pow10(k) - 1), std::string(kept, '9') + unit) << "10^" << k << " - 1";
    // 10^27 is already past the cap, and its nine groups would index beyond the eight units.
    if (k < 27) {
      // 10^k has k + 1 digits, so it moves to the next letter one step earlier than 10^k - 1: k =
      // 5 gives one group, a "1" and two zeros, hence "100K".
      const unsigned nextGroups = k < 3 ? 0 : k / 3;
      const std::string nextUnit = nextGroups == 0 ? "" : Utils::BIG_INTEGER_UNITS[nextGroups - 1];
      EXPECT_EQ(Utils::GetStringWithUnit(Pow10(k)), std::string("1").append(k - 3 * nextGroups, '0') + nextUnit)
          << "10^" << k;
    }
  }
}

TEST(UtilsGetStringWithUnit, AgreesWithDroppingDigitsForRandomNumbers) {
  std::mt19937 rng(20261226);
  std::uniform_int_distribution<int> digit(0, 9);
  for (int i = 0; i < 2000; ++i) {
    // Lengths run from 1 to 34 digits, so numbers beyond the 27-digit limit are drawn too.
    const int length = 1 + i % 34;
    std::string digits(1, static_cast<char>('1' + digit(rng) % 9));  // a leading 0 would read as octal
    for (int d = 1; d < length; ++d) digits.push_back(static_cast<char>('0' + digit(rng)));
    BigInteger n(digits);
    if (i % 2) n = -n;
    EXPECT_EQ(Utils::GetStringWithUnit(n), ByDroppingDigits(n)) << "n = " << n;
  }
}

TEST(UtilsGetStringWithUnit, ResultsStayIndependentOfLaterCalls) {
  const std::string first = Utils::GetStringWithUnit(12345);
  const std::string second = Utils::GetStringWithUnit(-7);
  EXPECT_EQ(first, "12K");
  EXPECT_EQ(second, "-7");
  // The shared buffer holds the text of the latest call, so the earlier result must not change
  // with it.
  EXPECT_EQ(Utils::_sb, "-7");
}

TEST(UtilsGetStringWithUnit, UnitTable) {
  EXPECT_EQ(Utils::CAP_OF_BIG_INTERGER_STRING, "999Y");
  EXPECT_EQ(Utils::BIG_INTEGER_UNITS, (std::array<std::string, 8>{"K", "M", "G", "T", "P", "E", "Z", "Y"}));
}

namespace {

using UtilsRowsTest = testing_support::TestWorld;

TEST_F(UtilsRowsTest, AddOrReplaceReusesRowsByIndexAndCopiesTheTemplateForNewOnes) {
  auto* templ = engine::GameObject::Create("Row");
  templ->AddComponent<engine::CanvasGroup>();
  templ->transform()->localPosition = glm::vec3(3, 4, 0);
  templ->SetActive(false);
  engine::Transform* list = engine::GameObject::Create("List")->transform();

  // The template is inactive, yet the new row must come out active, with the template's local
  // position kept under the new parent.
  auto* first = Utils::AddOrReplace<engine::CanvasGroup>(list, 0, templ);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(list->childCount(), 1u);
  EXPECT_EQ(first->transform()->parent(), list);
  EXPECT_EQ(first->transform()->localPosition, glm::vec3(3, 4, 0));
  EXPECT_TRUE(first->gameObject()->activeSelf());
  auto* second = Utils::AddOrReplace<engine::CanvasGroup>(list, 1, templ);
  EXPECT_NE(second, first);
  EXPECT_EQ(list->GetChild(1), second->transform());  // the new last child

  second->gameObject()->SetActive(false);  // a surplus row, put away by its caller
  // Index 1 already has a child, so that row is returned and switched on again instead of a third
  // being made.
  EXPECT_EQ(Utils::AddOrReplace<engine::CanvasGroup>(list, 1, templ), second);
  EXPECT_TRUE(second->gameObject()->activeSelf());
  EXPECT_EQ(list->childCount(), 2u);
  // A row without the component still stands, but there is nothing to return.
  EXPECT_EQ(Utils::AddOrReplace<engine::Button>(list, 0, templ), nullptr);
  EXPECT_THROW(Utils::AddOrReplace<engine::CanvasGroup>(list, -1, templ), std::out_of_range);
}

TEST_F(UtilsRowsTest, ActiveChildCountCountsTheChildrensOwnFlags) {
  engine::GameObject* list = engine::GameObject::Create("List");
  for (bool active : {true, false, true}) {
    auto* child = engine::GameObject::Create("Child");
    child->transform()->SetParent(list->transform(), false);
    child->SetActive(active);
  }
  EXPECT_EQ(Utils::ActiveChildCount(list->transform()), 2);
  list->SetActive(false);  // inactive itself: its children's own flags still count
  EXPECT_EQ(Utils::ActiveChildCount(list->transform()), 2);
  // This child has no children of its own; the count does not include the transform it is asked
  // about.
  EXPECT_EQ(Utils::ActiveChildCount(list->transform()->GetChild(0)), 0);
}

}  // namespace
