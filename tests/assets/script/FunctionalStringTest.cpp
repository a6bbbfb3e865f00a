/*
 * Pins down the small text formats read by the string parsers: separated lists, lists of lists,
 * key=value parameters, and calls such as Feed(rate=2). A call keeps its name and puts what stands
 * in brackets into its parameters, whose typed getters convert a value when asked and give the
 * caller's default if it cannot be read. Many tests are tables run through a fresh object per row;
 * others reuse an object on purpose, to show what a second Parse replaces or keeps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Script/FunctionalString.h"

namespace {

using Items = std::vector<std::string>;
using Entries = std::vector<std::pair<std::string, std::string>>;

// The gaps between the values matter: 3 must be read as the value of Hungry and not as a position
// in the list.
enum class Mood { Sleepy = 0, Hungry = 3, Playful = 7 };

}  // namespace

ENGINE_ENUM(Mood, false, {"Sleepy", 0}, {"Hungry", 3}, {"Playful", 7})

// --- list parse ------------------------------------------------------------------------------

TEST(ArrayString, ParsesTheListTable) {
  // Each separator closes an item, even an empty one, while the end of the source closes only an
  // item that has characters: "a," gives one item and "a;;" gives two. Round and curly brackets
  // vanish without splitting, so "f(1)" becomes "f1", but square brackets stay. Blanks and
  // newlines around items go, while tabs and carriage returns are kept.
  const std::vector<std::pair<std::string, Items>> cases = {
      {"a, b; c @ d", {"a", "b", "c", "d"}},
      {"a,,b", {"a", "", "b"}},
      {",a", {"", "a"}},
      {"a,", {"a"}},
      {"a", {"a"}},
      {"a;;", {"a", ""}},
      {",", {""}},
      {"@@", {"", ""}},
      {"", {}},
      {"  \n \n", {}},
      {"(x,{y})", {"x", "y"}},
      {"f(1)", {"f1"}},
      {"[a]", {"[a]"}},
      {"a\tb", {"a\tb"}},
      {"a\r\nb", {"a\rb"}},
      {"猫, 书", {"猫", "书"}},
  };
  for (const auto& [source, expected] : cases) {
    ArrayString list;
    list.Parse(source);
    EXPECT_EQ(list.array, expected) << "source: " << source;
  }
}

TEST(ArrayString, ParseReplacesOrAppends) {
  ArrayString list;
  list.Parse("a,b");
  list.Parse("c");
  EXPECT_EQ(list.array, (Items{"c"}));
  list.Parse("d,", false);
  EXPECT_EQ(list.array, (Items{"c", "d"}));
}

TEST(ArrayString, AParseDoesNotLeakIntoTheNext) {
  // The builder is shared; a trailing empty piece must not carry over.
  ArrayString first, second;
  first.Parse("x,y");
  second.Parse("z");
  EXPECT_EQ(second.array, (Items{"z"}));
}

// An empty item and a missing one stay apart: index 1 holds an empty string, while 3 and -1 give
// no value at all.
TEST(ArrayString, GetStringIsEmptyOutsideTheList) {
  ArrayString list;
  list.Parse("a,,b");
  EXPECT_EQ(list.GetString(0), std::optional<std::string>("a"));
  EXPECT_EQ(list.GetString(1), std::optional<std::string>(""));
  EXPECT_EQ(list.GetString(2), std::optional<std::string>("b"));
  EXPECT_EQ(list.GetString(3), std::nullopt);
  EXPECT_EQ(list.GetString(-1), std::nullopt);
}

TEST(ArrayString, ContainsComparesExactly) {
  ArrayString list;
  list.Parse("Cat,dog");
  EXPECT_TRUE(list.Contains("Cat"));
  EXPECT_FALSE(list.Contains("cat"));
  EXPECT_FALSE(list.Contains("Ca"));
}

TEST(ArrayString, ToStringPutsCommaAndBlankBetweenItems) {
  ArrayString list;
  list.Parse("a,,b");
  EXPECT_EQ(list.ToString(), "a, , b");
  list.Parse("");
  EXPECT_EQ(list.ToString(), "");
  list.Parse("solo");
  EXPECT_EQ(list.ToString(), "solo");
}

TEST(ArrayString, HasDuplicataLooksForAnyShared) {
  ArrayString list;
  list.Parse("x,x,y");
  // The repeated x does not matter; what counts is an item shared with the argument, so an empty
  // argument gives false.
  EXPECT_TRUE(list.HasDuplicata({"y"}));
  EXPECT_FALSE(list.HasDuplicata({"z"}));
  EXPECT_FALSE(list.HasDuplicata({}));
  // The shared set is refilled per call, so an earlier list's items do not count.
  ArrayString other;
  other.Parse("z");
  EXPECT_TRUE(other.HasDuplicata({"z"}));
  EXPECT_FALSE(list.HasDuplicata({"z"}));
}

// --- nested lists ----------------------------------------------------------------------------

TEST(DoubleArrayString, EveryItemBecomesItsOwnList) {
  // Brackets do not group here: (a,b) still yields two lists. An empty item becomes an empty list,
  // and the old content goes even when the source is empty.
  const std::vector<std::pair<std::string, std::vector<Items>>> cases = {
      {"(a,b);(c)", {{"a"}, {"b"}, {"c"}}},
      {"a,,b", {{"a"}, {}, {"b"}}},
      {"", {}},
  };
  for (const auto& [source, expected] : cases) {
    DoubleArrayString lists;
    lists.array = {{"old"}};
    lists.Parse(source);
    EXPECT_EQ(lists.array, expected) << "source: " << source;
  }
}

// --- parameters ------------------------------------------------------------------------------

TEST(ParametricString, ParsesTheParameterTable) {
  // An entry without = gets an empty value, one with two = is dropped without an error, and an
  // empty or blank piece between commas is skipped. Entries keep source order.
  const std::vector<std::pair<std::string, Entries>> cases = {
      {"speed=1.5, name=abc", {{"speed", "1.5"}, {"name", "abc"}}},
      {"k = v", {{"k", "v"}}},
      {"flag", {{"flag", ""}}},
      {"a=", {{"a", ""}}},
      {"=5", {{"", "5"}}},
      {"a=1=2", {}},
      {"a=1,,b=2", {{"a", "1"}, {"b", "2"}}},
      {"a=1,\t,b=2", {{"a", "1"}, {"b", "2"}}},
      {"b=2,a=1", {{"b", "2"}, {"a", "1"}}},
  };
  for (const auto& [source, expected] : cases) {
    ParametricString p;
    p.Parse(source);
    EXPECT_EQ(p.dicValues, expected) << "source: " << source;
  }
}

TEST(ParametricString, AKeyGivenTwiceFailsAndKeepsWhatCameBefore) {
  ParametricString p;
  p.dicValues = {{"stale", "1"}};
  // The old entries are cleared first and the error comes at the second a, so a=1 stays and b=3 is
  // not stored.
  EXPECT_THROW(p.Parse("a=1,a=2,b=3"), std::invalid_argument);
  EXPECT_EQ(p.dicValues, (Entries{{"a", "1"}}));
}

TEST(ParametricString, KeysAreCaseSensitive) {
  ParametricString p;
  p.Parse("a=1,A=2");
  EXPECT_EQ(p.GetAsInt("a", 0), 1);
  EXPECT_EQ(p.GetAsInt("A", 0), 2);
  EXPECT_FALSE(p.HasParameter("b"));
}

TEST(ParametricString, LookupsGiveDefaultsForMissingKeys) {
  ParametricString p;
  p.Parse("name=abc,empty=");
  EXPECT_EQ(p.GetParameter("name"), std::optional<std::string>("abc"));
  EXPECT_EQ(p.GetParameter("empty"), std::optional<std::string>(""));
  EXPECT_EQ(p.GetParameter("none"), std::nullopt);
  // A key with an empty value counts as present, so the default is not used.
  EXPECT_EQ(p.GetAsString("empty", "d"), "");
  EXPECT_EQ(p.GetAsString("none", "d"), "d");
}

TEST(ParametricString, HasDuplicateFindsAnItemThatIsAKey) {
  ParametricString p;
  p.Parse("a=1,b=2");
  ArrayString hit, miss;
  hit.Parse("x,b");
  miss.Parse("x,1");
  EXPECT_TRUE(p.HasDuplicate(hit));
  EXPECT_FALSE(p.HasDuplicate(miss));
}

TEST(ParametricString, ReadsIntegers) {
  // The default -1 comes back for anything but a whole number within 32 bits; 2147483648 is one
  // above the largest. A tab or carriage return around the digits is ignored, while a fraction, an
  // exponent or trailing letters spoil the whole value.
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"42", 42},
      {"-3", -3},
      {"+7", 7},
      {"2147483647", 2147483647},
      {"-2147483648", std::numeric_limits<int32_t>::min()},
      {"2147483648", -1},
      {"1.5", -1},
      {"", -1},
      {"x", -1},
      {"-", -1},
      {"1e3", -1},
      {"12abc", -1},
      {"0x10", -1},
      {"\t5\r", 5},
  };
  for (const auto& [value, expected] : cases) {
    ParametricString p;
    p.dicValues = {{"v", value}};
    EXPECT_EQ(p.GetAsInt("v", -1), expected) << "value: " << value;
  }
}

TEST(ParametricString, ReadsFloatsWithThePointAsDecimalSeparator) {
  // A comma is skipped once digits have begun, so "1,000.5" is 1000.5 but ",5" is refused. No row
  // holds -9 as a real value, so it marks a failed read.
  const std::vector<std::pair<std::string, float>> cases = {
      {"1.5", 1.5f},    {"-0.25", -0.25f},    {".5", 0.5f},    {"5.", 5.0f},   {"1e3", 1000.0f}, {"2.5E-1", 0.25f},
      {"+3", 3.0f},     {"1,000.5", 1000.5f}, {"1e", -9.0f},   {"e3", -9.0f},  {".", -9.0f},     {"", -9.0f},
      {"1.2.3", -9.0f}, {",5", -9.0f},        {"1.5f", -9.0f}, {"abc", -9.0f}, {"1e-60", 0.0f},
  };
  for (const auto& [value, expected] : cases) {
    ParametricString p;
    p.dicValues = {{"v", value}};
    EXPECT_FLOAT_EQ(p.GetAsfloat("v", -9.0f), expected) << "value: " << value;
  }
  // Values out of range are not failures: too large gives infinity and too small gives zero. The
  // 400-digit cases go beyond the range of double as well as float.
  EXPECT_EQ(ParametricString::ReadFloat("1e60"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParametricString::ReadFloat("-Infinity"), -std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(*ParametricString::ReadFloat("NaN")));
  EXPECT_EQ(ParametricString::ReadFloat("1" + std::string(400, '0')), std::numeric_limits<float>::infinity());
  EXPECT_EQ(ParametricString::ReadFloat("0." + std::string(400, '0') + "1"), 0.0f);
}

TEST(ParametricString, ReadsBooleanWords) {
  const std::vector<std::pair<std::string, std::optional<bool>>> cases = {
      {"on=true", true},        {"on=True", true},          {"on=+", true},
      {"on=TRUE", true},        {"on=False", false},        {"on=-", false},
      {"on=false", false},      {"on=1", std::nullopt},     {"on", std::nullopt},
      {"on=yes", std::nullopt}, {"off=true", std::nullopt},
  };
  for (const auto& [source, expected] : cases) {
    ParametricString p;
    p.Parse(source);
    // Trying both defaults separates a word that was really read, which wins over either, from one
    // that gives back whichever default was passed.
    for (bool fallback : {false, true}) {
      EXPECT_EQ(p.GetAsBool("on", fallback), expected.value_or(fallback)) << "source: " << source;
    }
  }
}

TEST(ParametricString, ReadsEnumerationsByNameOrNumber) {
  // Names match regardless of case and numbers match by value; an unknown name or an empty value
  // gives the default.
  const std::vector<std::pair<std::string, Mood>> cases = {
      {"Hungry", Mood::Hungry}, {"playful", Mood::Playful}, {"SLEEPY", Mood::Sleepy}, {"7", Mood::Playful},
      {"3", Mood::Hungry},      {"Grumpy", Mood::Sleepy},   {"", Mood::Sleepy},
  };
  for (const auto& [value, expected] : cases) {
    ParametricString p;
    p.dicValues = {{"m", value}};
    EXPECT_EQ(p.GetAsEnum("m", Mood::Sleepy), expected) << "value: " << value;
  }
  ParametricString p;
  EXPECT_EQ(p.GetAsEnum("missing", Mood::Hungry), Mood::Hungry);
}

TEST(ParametricString, NumberWalkYieldsOnlyReadableEntriesLazily) {
  ParametricString p;
  // c=-3 reads as both kinds, d=2.5 only as a float and b=x as neither; unreadable entries are
  // skipped, not replaced by a default.
  p.Parse("a=1,b=x,c=-3,d=2.5");
  std::vector<std::pair<std::string, int32_t>> ints;
  for (const auto& entry : p.GetIntEnumerator()) ints.push_back(entry);
  EXPECT_EQ(ints, (std::vector<std::pair<std::string, int32_t>>{{"a", 1}, {"c", -3}}));

  std::vector<std::pair<std::string, float>> floats;
  for (const auto& entry : p.GetFloatEnumerator()) floats.push_back(entry);
  EXPECT_EQ(floats, (std::vector<std::pair<std::string, float>>{{"a", 1.0f}, {"c", -3.0f}, {"d", 2.5f}}));

  // Asking for the sequence reads nothing; every walk starts from the first entry.
  auto sequence = p.GetIntEnumerator();
  // The sequence made before this Parse still yields z, since it reads the entries of p when
  // walked and holds no copy of the earlier ones.
  p.Parse("z=9");
  int walks = 0;
  for (int i = 0; i < 2; ++i) {
    for (const auto& [key, value] : sequence) {
      EXPECT_EQ(key, "z");
      EXPECT_EQ(value, 9);
      ++walks;
    }
  }
  EXPECT_EQ(walks, 2);
}

TEST(ParametricString, NumberWalkFailsWhenTheParametersChangeUnderIt) {
  ParametricString p;
  p.Parse("a=1,b=2");
  auto sequence = p.GetIntEnumerator();
  auto it = sequence.begin();
  ASSERT_FALSE(it == sequence.end());
  EXPECT_EQ(it->first, "a");
  // The same text is parsed again, so the walk notices the change itself and not a difference in
  // content.
  p.Parse("a=1,b=2");
  EXPECT_THROW(++it, std::logic_error);

  auto other = p.GetIntEnumerator().begin();
  // A direct change to dicValues is caught too, without going through Parse.
  p.dicValues.emplace_back("c", "3");
  EXPECT_THROW(++other, std::logic_error);
}

TEST(ParametricString, NumberWalkOfNoEntriesIsEmpty) {
  ParametricString p;
  auto sequence = p.GetFloatEnumerator();
  EXPECT_TRUE(sequence.begin() == sequence.end());
}

// --- function calls --------------------------------------------------------------------------

TEST(FunctionalString, ParsesTheFunctionTable) {
  struct Case {
    std::string source;
    std::string name;
    Entries parameters;
  };
  const std::vector<Case> cases = {
      {"Feed(rate=2, on=true)", "Feed", {{"rate", "2"}, {"on", "true"}}},
      {"F()", "F", {}},
      {"F(a, b)", "F", {{"a", ""}, {"b", ""}}},
      {"A(x=1)(y=2)", "A", {{"x", "1"}}},
      {"(x=1)", "", {{"x", "1"}}},
      {"F x(y=2)", "F x", {{"y", "2"}}},
      {"Item_AutoFeeder", "Item_AutoFeeder", {{"kept", "1"}}},
  };
  for (const auto& c : cases) {
    FunctionalString f;
    // The preset entry shows whether the old parameters were replaced: F() clears it, but a source
    // without a bracket leaves it. In A(x=1)(y=2) just the first bracket is read.
    f.parameters.dicValues = {{"kept", "1"}};
    f.Parse(c.source);
    EXPECT_EQ(f.GetFunName(), std::optional<std::string>(c.name)) << "source: " << c.source;
    EXPECT_EQ(f.parameters.dicValues, c.parameters) << "source: " << c.source;
  }
}

TEST(FunctionalString, WithoutBracketTheOldParametersStay) {
  FunctionalString f;
  f.Parse("Feed(rate=2)");
  f.Parse("Drink");
  EXPECT_EQ(f.name, std::optional<std::string>("Drink"));
  EXPECT_EQ(f.parameters.GetAsInt("rate", 0), 2);
  EXPECT_EQ(f.FirstName(), "rate");
}

TEST(FunctionalString, EmptySourceChangesNothing) {
  FunctionalString fresh;
  fresh.Parse("");
  // Having no name yet is distinct from the empty name that "(x=1)" gives.
  EXPECT_EQ(fresh.name, std::nullopt);
  EXPECT_EQ(fresh.FirstName(), "");

  FunctionalString f;
  f.Parse("Feed(rate=2)");
  f.Parse("");
  EXPECT_EQ(f.name, std::optional<std::string>("Feed"));
  EXPECT_EQ(f.FirstName(), "rate");
}

TEST(FunctionalString, GetAsFloatReadsTheNameNotAParameter) {
  FunctionalString f;
  EXPECT_FLOAT_EQ(f.GetAsFloat(-1.0f), -1.0f);
  f.Parse("0.5");
  EXPECT_FLOAT_EQ(f.GetAsFloat(-1.0f), 0.5f);
  // The name is now F, which is no number, and x=1 is not consulted.
  f.Parse("F(x=1)");
  EXPECT_FLOAT_EQ(f.GetAsFloat(-1.0f), -1.0f);
}

TEST(FunctionalString, ABadParameterListReachesTheCaller) {
  FunctionalString f;
  // The name is stored before the parameters are read, so a failure leaves the new name together
  // with the entries read so far.
  EXPECT_THROW(f.Parse("F(a=1,a=2)"), std::invalid_argument);
  EXPECT_EQ(f.name, std::optional<std::string>("F"));
  EXPECT_EQ(f.FirstName(), "a");
}
