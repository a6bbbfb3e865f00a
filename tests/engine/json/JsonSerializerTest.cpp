/*
 * Fixes the exact text that Serialize writes, and what Deserialize accepts, converts, skips or
 * refuses. Small structs list their members in a Reflect method and are registered, while the
 * shapes from SaveShapes.h stand for a whole saved game. Failures are turned into strings by
 * FailureOf and searched for a fragment, so the wording of errors and paths such as items[1] are
 * fixed here too. A class in a list can be chosen by a "$type" member, but only if the settings
 * name it. The last tests use very deep, long or broken texts.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

#include "Engine/Json/JsonSerializer.h"
#include "engine/json/SaveShapes.h"

using namespace save_shapes;
using engine::BigInteger;
using engine::Deserialize;
using engine::SerializationError;
using engine::Serialize;

// One member of every kind a save uses, for the conversion tables.
struct JsonValueBox {
  // Several members start at a value other than zero, so a test can tell a member left alone from
  // one read as zero: a missing f stays -1.0. The list starts with one element, which shows that
  // reading appends.
  int32_t i = -1;
  uint32_t u = 0;
  int64_t l = 0;
  float f = -1.0f;
  double d = 0;
  bool b = true;
  BigInteger big = 5;
  std::u16string s = u"ctor";
  ShapeCatState e = ShapeCatState::None;
  char16_t c = u'?';
  std::vector<int32_t> list = {7};

  static void Reflect(engine::ClassBuilder<JsonValueBox>& b) {
    // The order here is the order in the text. Some tests look for "f", "s" or "big" with a comma
    // after the value, so none of these may become the last member.
    b.Field("i", &JsonValueBox::i)
        .Field("u", &JsonValueBox::u)
        .Field("l", &JsonValueBox::l)
        .Field("f", &JsonValueBox::f)
        .Field("d", &JsonValueBox::d)
        .Field("b", &JsonValueBox::b)
        .Field("big", &JsonValueBox::big)
        .Field("s", &JsonValueBox::s)
        .Field("e", &JsonValueBox::e)
        .Field("c", &JsonValueBox::c)
        .Field("list", &JsonValueBox::list);
  }
};
// Registration makes the class known by its runtime type. An object of a derived class that lacks
// it is refused on writing.
ENGINE_REGISTER(JsonValueBox)

// Two members whose names differ only in case.
struct JsonCaseBox {
  int32_t v = 0;
  int32_t V = 0;
  static void Reflect(engine::ClassBuilder<JsonCaseBox>& b) {
    b.Field("v", &JsonCaseBox::v).Field("V", &JsonCaseBox::V);
  }
};
ENGINE_REGISTER(JsonCaseBox)

// A public field marked ignored, beside one that is saved.
struct JsonIgnoredBox {
  int32_t kept = 1;
  int32_t scratch = 2;
  static void Reflect(engine::ClassBuilder<JsonIgnoredBox>& b) {
    b.Field("kept", &JsonIgnoredBox::kept).Field("scratch", &JsonIgnoredBox::scratch, engine::kJsonIgnore);
  }
};
ENGINE_REGISTER(JsonIgnoredBox)

// A chain of objects of one class: its nesting is only bounded by the file.
struct JsonChain {
  int32_t n = 0;
  std::shared_ptr<JsonChain> next;
  static void Reflect(engine::ClassBuilder<JsonChain>& b) {
    b.Field("n", &JsonChain::n).Field("next", &JsonChain::next);
  }
};
ENGINE_REGISTER(JsonChain)

// Lists and objects that the constructor already made, to be filled in place.
struct JsonPrefilled {
  // The members cover a filled list, an object that exists, a pointer that is null and a value
  // held inline, because reading treats each of them differently.
  std::vector<std::string> keys = {"from ctor"};
  std::shared_ptr<ShapeText> text = std::make_shared<ShapeText>();
  std::shared_ptr<ShapeText> none;
  ShapeClock clock{6, 30, 1.5f};
  // This value marks the constructed object: if reading replaced the object, the 9 would be gone.
  JsonPrefilled() { text->typingIndex = 9; }
  static void Reflect(engine::ClassBuilder<JsonPrefilled>& b) {
    b.Field("keys", &JsonPrefilled::keys)
        .Field("text", &JsonPrefilled::text)
        .Field("none", &JsonPrefilled::none)
        .Field("clock", &JsonPrefilled::clock);
  }
};
ENGINE_REGISTER(JsonPrefilled)

// A derived hook runs after its base's.
struct JsonHookBase {
  // The list is not a reflected member, so it takes no part in the text. Each hook adds the value
  // it sees, which proves both the order of the hooks and that the members were filled before
  // them.
  std::vector<std::string> order;
  int32_t x = 0;
  void BaseHook() { order.push_back("base:" + std::to_string(x)); }
  static void Reflect(engine::ClassBuilder<JsonHookBase>& b) {
    b.Field("x", &JsonHookBase::x).AfterRead(&JsonHookBase::BaseHook);
  }
};
struct JsonHookDerived : JsonHookBase {
  int32_t y = 0;
  void OwnHook() { order.push_back("own:" + std::to_string(y)); }
  static void Reflect(engine::ClassBuilder<JsonHookDerived>& b) {
    // Base brings in the base's members and its hook; the hook added here does not replace it.
    b.Base<JsonHookBase>().Field("y", &JsonHookDerived::y).AfterRead(&JsonHookDerived::OwnHook);
  }
};
ENGINE_REGISTER(JsonHookBase)
ENGINE_REGISTER(JsonHookDerived)

namespace {

// Each call builds new settings, so a test that adds a class to the tag list does not change the
// others.
engine::SerializerSettings TaggedSettings() {
  engine::SerializerSettings s;
  RegisterShapeTags(s);
  return s;
}

std::shared_ptr<ShapePlayer> ReadPlayer(std::string_view text) {
  return Deserialize<ShapePlayer>(text, TaggedSettings());
}

// An empty result means that nothing was thrown. The "parse: " prefix separates text that is not
// valid JSON from valid text that does not fit the members. Other exceptions pass through and fail
// the test.
std::string FailureOf(const std::function<void()>& fn) {
  try {
    fn();
  } catch (const SerializationError& e) {
    return e.what();
  } catch (const engine::JsonError& e) {
    return std::string("parse: ") + e.what();
  }
  return "";
}

std::shared_ptr<ShapePlayer> SmallPlayer() {
  auto p = std::make_shared<ShapePlayer>();
  p->MakeNew();
  // Twelve of twenty-four hours gives the read-only normalize of 0.5 in the expected text.
  p->time = {12, 0, 0.0f};
  p->catCoins = BigInteger("-12345678901234567890123");
  auto cat = std::make_shared<ShapeCat>();
  cat->catKey = "Cat_Orange";
  // This text must not turn up in the output; the same goes for the one put into _templates below.
  cat->cache = "never written";
  cat->charPerSecond = 1;
  cat->energy = 7.2f;
  cat->charCharge = 0.5f;
  cat->charCount = 42;
  p->cats.push_back(cat);
  auto desk = std::make_shared<ShapeItem>();
  desk->itemKey = "Desk";
  auto lamp = std::make_shared<ShapeLamp>();
  lamp->itemKey = "Lamp";
  lamp->speedMul = 0.1f;
  p->items = {desk, lamp};
  p->textTemplate->templateKeys = {"T1"};
  p->textTemplate->_templates = {"never written"};
  p->textTemplate->template_ = u"打字\"\\\n\t";
  p->textTemplate->typingIndex = 1;
  p->shopTextUnlocked = true;
  return p;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The saved form

TEST(JsonWrite, NewGameRecordIsTheExactOneLineText) {
  ShapePlayer p;
  p.MakeNew();
  // The whole text is compared, so the order of members and the lack of spaces are fixed as well.
  // Hour 6 gives a normalize of 0.25. A float of zero is written 0.0, while the big integer stays
  // a plain 0.
  EXPECT_EQ(Serialize(p, TaggedSettings()),
            R"({"time":{"hour":6,"minute":0,"second":0.0,"normalize":0.25},"catCoins":0,"cats":[],"items":[],)"
            R"("textTemplate":{"templateKeys":[],"template":"","typingIndex":0},)"
            R"("shopTextUnlocked":false,"shopCatUnlocked":false,"shopItemUnlocked":false})");
}

// Desk is exactly the class its list declares and gets no tag; the lamp is derived from it and
// needs one. Renaming or reordering a member breaks this comparison.
TEST(JsonWrite, SmallRecordIsTheExactOneLineText) {
  // Own fields before base fields ("speedMul" before "itemKey"), the tag first, private and
  // ignored members left out, read-only properties written, Chinese raw.
  EXPECT_EQ(Serialize(*SmallPlayer(), TaggedSettings()),
            R"({"time":{"hour":12,"minute":0,"second":0.0,"normalize":0.5},"catCoins":-12345678901234567890123,)"
            R"("cats":[{"catKey":"Cat_Orange","charPerSecond":1.0,"energy":7.2,"hungry":0.0,"charCharge":0.5,)"
            R"("charCount":42,"accuracy":0.0,"state":2}],)"
            R"("items":[{"itemKey":"Desk"},{"$type":"ShapeLamp, Thimbleworth","speedMul":0.1,"itemKey":"Lamp"}],)"
            R"("textTemplate":{"templateKeys":["T1"],"template":"打字\"\\\n\t","typingIndex":1},)"
            R"("shopTextUnlocked":true,"shopCatUnlocked":false,"shopItemUnlocked":false})");
}

TEST(JsonWrite, APublicFieldMarkedIgnoredIsLeftOutAndNotRead) {
  JsonIgnoredBox box;
  box.kept = 5;
  box.scratch = 6;
  EXPECT_EQ(Serialize(box), R"({"kept":5})");
  // The 8 in the text is passed over and scratch keeps its constructor value of 2.
  EXPECT_EQ(Deserialize<JsonIgnoredBox>(R"({"kept":7,"scratch":8})")->scratch, 2);
}

TEST(JsonWrite, FloatsAlwaysReadAsFloats) {
  struct Case {
    float value;
    const char* text;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // A whole number gets ".0" so that it still reads as a float, and an exponent has a sign and at
  // least two digits. The digits are the few needed to get the same float back, 0.1 and not
  // 0.100000001. JSON has no number for infinity or NaN, so those become strings.
  const Case cases[] = {
      {0.0f, "0.0"},
      {-0.0f, "-0.0"},
      {100.0f, "100.0"},
      {0.1f, "0.1"},
      {7.2f, "7.2"},
      {-2.5f, "-2.5"},
      {1e20f, "1e+20"},
      {1.5e-7f, "1.5e-07"},
      {16777216.0f, "16777216.0"},
      {3.4028235e38f, "3.4028235e+38"},
      {inf, "\"Infinity\""},
      {-inf, "\"-Infinity\""},
      {std::numeric_limits<float>::quiet_NaN(), "\"NaN\""},
  };
  for (const auto& c : cases) {
    JsonValueBox box;
    box.f = c.value;
    const std::string text = Serialize(box);
    // The comma belongs to the search: without it, an expected "0.1" would also be found in a
    // longer number such as 0.10000000149.
    EXPECT_NE(text.find(std::string("\"f\":") + c.text + ","), std::string::npos) << text;
  }
}

TEST(JsonWrite, FloatsAndDoublesReadBackBitForBit) {
  // The fixed seed makes a failure repeatable. Random bit patterns reach every size of number,
  // including the very small denormal ones. Patterns that are infinite or NaN are drawn again.
  std::mt19937 random(20261226);
  for (int i = 0; i < 20000; ++i) {
    JsonValueBox box;
    do box.f = std::bit_cast<float>(static_cast<uint32_t>(random()));
    while (!std::isfinite(box.f));
    do box.d = std::bit_cast<double>((static_cast<uint64_t>(random()) << 32) | random());
    while (!std::isfinite(box.d));
    auto back = Deserialize<JsonValueBox>(Serialize(box));
    // Bits are compared because == would treat 0.0 and -0.0 as equal.
    ASSERT_EQ(std::bit_cast<uint32_t>(back->f), std::bit_cast<uint32_t>(box.f)) << Serialize(box);
    ASSERT_EQ(std::bit_cast<uint64_t>(back->d), std::bit_cast<uint64_t>(box.d)) << Serialize(box);
  }
}

TEST(JsonWrite, TextsEscapeOnlyQuotesBackslashesAndControls) {
  struct Case {
    std::u16string value;
    const char* json;
    // False where writing loses something: half a surrogate pair has no UTF-8 form, so it is
    // written as the replacement character U+FFFD and cannot come back.
    bool readsBack = true;
  };
  const Case cases[] = {
      {u"猫咪打字", R"("猫咪打字")"},
      {u"say \"hi\"", R"("say \"hi\"")"},
      {u"a\\b", R"("a\\b")"},
      {u"\n\r\t\b\f", R"("\n\r\t\b\f")"},
      {u"\x01\x1f", R"("\u0001\u001f")"},
      {u"/<>&'☆", "\"/<>&'☆\""},
      {u"\x7f\u0080\u009f\u00a0", "\"\\u007f\\u0080\\u009f\u00a0\""},  // DEL and C1 controls too
      {u"\u2028", "\"\u2028\""},
      {u"😺", "\"😺\""},
      {std::u16string(1, u'\xD83D') + u"x", "\"\xEF\xBF\xBDx\"", false},  // a lone surrogate half
  };
  for (const auto& c : cases) {
    JsonValueBox box;
    box.s = c.value;
    const std::string text = Serialize(box);
    EXPECT_NE(text.find(std::string("\"s\":") + c.json + ","), std::string::npos) << text;
    if (c.readsBack) {
      EXPECT_EQ(Deserialize<JsonValueBox>(text)->s, c.value) << text;
    }
  }
}

TEST(JsonWrite, BigIntegersAreBareLiteralsOfAnyLength) {
  // This makes a minus sign and 100 digits; the next one has 1000, while the largest double has
  // 309. The value 18446744073709551616 in the list is 2 to the power 64, one more than an
  // unsigned 64-bit integer holds. Any detour through a machine number would show.
  const std::string hundred = "-" + std::string(99, '9') + "7";
  const std::string beyondDoubles = "4" + std::string(999, '2');
  for (const std::string& digits :
       {std::string("0"), std::string("-1"), std::string("18446744073709551616"), hundred, beyondDoubles}) {
    JsonValueBox box;
    box.big = BigInteger(digits);
    const std::string text = Serialize(box);
    EXPECT_NE(text.find("\"big\":" + digits + ","), std::string::npos) << text;
    EXPECT_EQ(Deserialize<JsonValueBox>(text)->big, box.big);
  }
}

TEST(JsonRead, NumbersBeyondADoubleStillParseAsText) {
  const std::string longOne = "-" + std::string(400, '8');
  // The junk member belongs to no field, but the parser still has to get past its numbers, which
  // no double can hold, to reach big and i.
  auto box =
      Deserialize<JsonValueBox>(R"({"junk":[1e400,)" + std::string(500, '1') + R"(],"big":)" + longOne + R"(,"i":1})");
  EXPECT_EQ(box->big.str(), longOne);
  EXPECT_EQ(box->i, 1);
  // A float member does not turn a number that is too large into infinity. It refuses it, and the
  // message names the member and the original text.
  EXPECT_NE(FailureOf([] { Deserialize<JsonValueBox>(R"({"f":1e400})"); }).find("f: '1e400' is out of range"),
            std::string::npos);
  // Tolerance for large numbers must not hide a malformed one: the stray x is still a parse error.
  EXPECT_NE(FailureOf([] { Deserialize<JsonValueBox>(R"({"i":1e400x})"); }).find("parse:"), std::string::npos);
}

TEST(JsonWrite, RootIsNeverTaggedButWrittenAsItsRuntimeClass) {
  ShapeLamp lamp;
  lamp.itemKey = "Lamp";
  lamp.speedMul = 0.25f;
  // The reference has the base type, yet speedMul is written, so the writer goes by the object's
  // runtime class. The root gets no tag because the reader's caller names its class.
  const ShapeItem& asItem = lamp;
  EXPECT_EQ(Serialize(asItem, TaggedSettings()), R"({"speedMul":0.25,"itemKey":"Lamp"})");
}

TEST(JsonWrite, UntaggedDerivedClassIsRefusedRatherThanWrittenUnreadable) {
  ShapePlayer p;
  p.MakeNew();
  // Without a tag this item would be read back as a plain ShapeItem and lose its kind, so writing
  // throws. The message gives both the place in the list and the class.
  p.items.push_back(std::make_shared<ShapeUnlistedItem>());
  const std::string failure = FailureOf([&] { Serialize(p, TaggedSettings()); });
  EXPECT_NE(failure.find("items[0]"), std::string::npos) << failure;
  EXPECT_NE(failure.find("ShapeUnlistedItem"), std::string::npos) << failure;
}

// Derived from a saved class but never registered: its fields are unknown to the writer.
class JsonStrayItem : public ShapeItem {
 public:
  float lost = 1.0f;
};

TEST(JsonWrite, AnUnregisteredDerivedClassIsRefusedRatherThanCutToItsBase) {
  ShapePlayer p;
  p.MakeNew();
  // The valid lamp takes index 0, so the expected items[1] proves that the message points to the
  // right element.
  p.items.push_back(std::make_shared<ShapeLamp>());
  p.items.push_back(std::make_shared<JsonStrayItem>());
  const std::string failure = FailureOf([&] { Serialize(p, TaggedSettings()); });
  EXPECT_NE(failure.find("items[1]: an object of a class derived from ShapeItem that was never registered"),
            std::string::npos)
      << failure;
}

TEST(JsonWrite, AnObjectHoldingItselfFailsInsteadOfOverflowing) {
  auto chain = std::make_shared<JsonChain>();
  // The object now owns itself. Writing follows next over and over until the depth limit throws,
  // which happens before the stack runs out.
  chain->next = chain;
  EXPECT_NE(FailureOf([&] { Serialize(*chain); }).find("levels deep"), std::string::npos);
  chain->next = nullptr;  // break the cycle so the test does not leak
}

// ---------------------------------------------------------------------------------------------
// Reading

TEST(JsonRead, RoundTripGivesAnEqualRecord) {
  ShapePlayer late;
  FillLateGame(late);
  const std::string text = Serialize(late, TaggedSettings());
  auto back = ReadPlayer(text);
  ASSERT_TRUE(back);
  // Writing the result again compares all saved members at once. The checks below name single
  // members, so a failure shows where to look, and they cover what the text leaves out, such as
  // cache and the hook's work.
  EXPECT_EQ(Serialize(*back, TaggedSettings()), text);
  EXPECT_EQ(back->time.hour, 17);
  EXPECT_EQ(back->time.second, 31.25f);
  EXPECT_EQ(back->catCoins, late.catCoins);
  ASSERT_EQ(back->cats.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back->cats[i]->catKey, late.cats[i]->catKey);
    EXPECT_EQ(back->cats[i]->energy, late.cats[i]->energy);
    EXPECT_EQ(back->cats[i]->hungry, late.cats[i]->hungry);
    EXPECT_EQ(back->cats[i]->charCount, late.cats[i]->charCount);
    EXPECT_EQ(back->cats[i]->cache, "");
  }
  ASSERT_EQ(back->items.size(), 6u);
  for (size_t i = 0; i < 6; ++i) {
    EXPECT_EQ(back->items[i]->itemKey, late.items[i]->itemKey);
    // FillLateGame alternates the kinds: lamps at odd positions, feeders at even ones. A
    // dynamic_cast to a reference throws if a tag produced the wrong class, so the cast is a check
    // as well.
    if (i % 2) {
      EXPECT_EQ(dynamic_cast<ShapeLamp&>(*back->items[i]).speedMul, dynamic_cast<ShapeLamp&>(*late.items[i]).speedMul);
    } else {
      EXPECT_EQ(dynamic_cast<ShapeFeeder&>(*back->items[i]).feed, dynamic_cast<ShapeFeeder&>(*late.items[i]).feed);
    }
  }
  EXPECT_EQ(back->textTemplate->templateKeys, late.textTemplate->templateKeys);
  EXPECT_EQ(back->textTemplate->template_, late.textTemplate->template_);
  EXPECT_EQ(back->textTemplate->typingIndex, 3);
  // The hook must run exactly once for each object read, not once for each member.
  EXPECT_EQ(back->textTemplate->afterReadCalls, 1);
  EXPECT_EQ(back->textTemplate->_templates.size(), 44u);  // the hook saw the keys
  EXPECT_TRUE(back->shopItemUnlocked);
}

TEST(JsonRead, MissingMembersKeepConstructorValuesAndExtraOnesAreSkipped) {
  // Unknown members are skipped whatever they contain, at the start as well as at the end, and the
  // known one between them is still read.
  auto box = Deserialize<JsonValueBox>(R"({"unknown":{"deep":[1,2,{"x":null}]},"i":3,"alsoUnknown":"x"})");
  EXPECT_EQ(box->i, 3);
  EXPECT_EQ(box->f, -1.0f);
  EXPECT_TRUE(box->b);
  EXPECT_EQ(box->s, u"ctor");
  EXPECT_EQ(box->big, 5);
}

TEST(JsonRead, ReadOnlyPrivateAndIgnoredMembersHaveNoEffect) {
  auto p = ReadPlayer(
      R"({"time":{"hour":6,"normalize":99.0},"cats":[{"catKey":"A","energy":5.0,"state":3,"_catData":"x","catData":"y"}],)"
      R"("textTemplate":{"templateKeys":["k"],"_templates":["a","b"],"_wlTemplates":4}})");
  // The 99 in the text is ignored; the value follows from hour 6, which gives 0.25. The cat's
  // state is worked out in the same way and does not take the 3.
  EXPECT_EQ(p->time.normalize(), 0.25f);
  EXPECT_EQ(p->cats[0]->state(), ShapeCatState::Hungry);
  EXPECT_EQ(p->cats[0]->cache, "");
  // The two entries in the text are dropped. This one was made by the after-read hook from the key
  // "k".
  EXPECT_EQ(p->textTemplate->_templates, std::vector<std::string>{"asset k"});
  EXPECT_EQ(p->textTemplate->drawScratch, 0);
}

TEST(JsonRead, NamesMatchExactlyFirstThenIgnoringCase) {
  auto box = Deserialize<JsonValueBox>(R"({"I":4,"BIG":123,"List":[8]})");
  EXPECT_EQ(box->i, 4);
  EXPECT_EQ(box->big, 123);
  // The list is appended to, not replaced: the 7 is the constructor's.
  EXPECT_EQ(box->list, (std::vector<int32_t>{7, 8}));
  // With V first in the text, a search that ignored case from the start could put 1 into v. The
  // exact match has to be tried before the loose one.
  auto both = Deserialize<JsonCaseBox>(R"({"V":1,"v":2})");
  EXPECT_EQ(both->V, 1);
  EXPECT_EQ(both->v, 2);
}

TEST(JsonRead, MembersAreSetInTextOrder) {
  // All three names lead to i, which becomes 1, then 2, then 3. A repeated member is no error, and
  // the last one wins.
  auto box = Deserialize<JsonValueBox>(R"({"i":1,"I":2,"i":3})");
  EXPECT_EQ(box->i, 3);
}

TEST(JsonRead, ListsAndObjectsAreFilledInPlace) {
  auto p = Deserialize<JsonPrefilled>(R"({"keys":["a","b"],"text":{"templateKeys":["t"]},"none":{"typingIndex":2}})");
  // The constructor's entry stays in front of those from the text.
  EXPECT_EQ(p->keys, (std::vector<std::string>{"from ctor", "a", "b"}));
  EXPECT_EQ(p->text->typingIndex, 9);  // the constructed object was kept and only its given members set
  EXPECT_EQ(p->text->templateKeys, std::vector<std::string>{"t"});
  // The pointer was null, so reading had to create the object first.
  ASSERT_TRUE(p->none);
  EXPECT_EQ(p->none->typingIndex, 2);

  EXPECT_EQ(p->clock.minute, 30);  // untouched when the file does not name it

  // A value held inline is read as a whole: what the file leaves out is the value's own default.
  auto clock = Deserialize<JsonPrefilled>(R"({"clock":{"hour":7}})");
  EXPECT_EQ(clock->clock.hour, 7);
  EXPECT_EQ(clock->clock.minute, 0);
  EXPECT_EQ(clock->clock.second, 0.0f);

  // An explicit null is not the same as a missing member: it empties the list and drops the object
  // that the constructor made.
  auto cleared = Deserialize<JsonPrefilled>(R"({"keys":null,"text":null})");
  EXPECT_TRUE(cleared->keys.empty());
  EXPECT_FALSE(cleared->text);
}

TEST(JsonRead, ValueConversions) {
  // A row sets either failure or check. With a failure, the check stays empty and must not be
  // called.
  struct Case {
    const char* json;
    const char* failure;  // a fragment of the message, or nullptr when the text reads
    std::function<bool(const JsonValueBox&)> check;
  };
  const float inf = std::numeric_limits<float>::infinity();
  // Integers are judged by their text, so 6.0 and 6e0 are refused although their value is whole;
  // 2147483648 is one past the 32-bit maximum. Strings convert too: spaces around the number and
  // one sign are allowed, so " +12 " gives 12 and "+-5" fails. For a float, 1e-50 is too small and
  // becomes 0, while 1e50 is too large and is refused. Null suits strings but not numbers or
  // booleans. Enums take a number, a name in either case, or names joined by a comma.
  const Case cases[] = {
      {R"({"i":-2147483648})", nullptr, [](auto& b) { return b.i == INT32_MIN; }},
      {R"({"i":"12"})", nullptr, [](auto& b) { return b.i == 12; }},
      {R"({"i":" +12 "})", nullptr, [](auto& b) { return b.i == 12; }},
      {R"({"i":6.0})", "i: '6.0' is not a whole number", nullptr},
      {R"({"i":6e0})", "not a whole number", nullptr},
      {R"({"i":2147483648})", "out of range", nullptr},
      {R"({"i":null})", "i: expected a whole number, found null", nullptr},
      {R"({"i":"six"})", "not a whole number", nullptr},
      {R"({"i":"+-5"})", "'+-5' is not a whole number", nullptr},
      {R"({"i":"++5"})", "not a whole number", nullptr},
      {R"({"i":true})", "found a boolean", nullptr},
      {R"({"u":-1})", "out of range", nullptr},
      {R"({"l":9223372036854775807})", nullptr, [](auto& b) { return b.l == INT64_MAX; }},
      {R"({"f":3})", nullptr, [](auto& b) { return b.f == 3.0f; }},
      {R"({"f":"2.5"})", nullptr, [](auto& b) { return b.f == 2.5f; }},
      {R"({"f":"NaN"})", nullptr, [](auto& b) { return std::isnan(b.f); }},
      {R"({"f":"Infinity"})", nullptr, [=](auto& b) { return b.f == inf; }},
      {R"({"f":"-Infinity"})", nullptr, [=](auto& b) { return b.f == -inf; }},
      {R"({"f":1e-50})", nullptr, [](auto& b) { return b.f == 0.0f; }},
      {R"({"f":1e50})", "out of range", nullptr},
      {R"({"f":"inf"})", "is not a number", nullptr},
      {R"({"f":"fast"})", "is not a number", nullptr},
      {R"({"f":"+-5"})", "'+-5' is not a number", nullptr},
      {R"({"f":" +2.5"})", nullptr, [](auto& b) { return b.f == 2.5f; }},
      {R"({"f":null})", "f: expected a number, found null", nullptr},
      {R"({"d":"-Infinity"})", nullptr, [](auto& b) { return b.d == -std::numeric_limits<double>::infinity(); }},
      {R"({"b":false})", nullptr, [](auto& b) { return !b.b; }},
      {R"({"b":"False"})", nullptr, [](auto& b) { return !b.b; }},
      {R"({"b":null})", "b: expected true or false, found null", nullptr},
      {R"({"b":"yes"})", "not true or false", nullptr},
      {R"({"big":"-00123"})", nullptr, [](auto& b) { return b.big == -123; }},
      {R"({"big":0010})", "invalid JSON", nullptr},
      {R"({"big":1.5})", "not a whole number", nullptr},
      {R"({"big":"+-5"})", "not a whole number", nullptr},
      {R"({"big":null})", "found null", nullptr},
      {R"({"s":null})", nullptr, [](auto& b) { return b.s.empty(); }},
      {R"({"s":12})", nullptr, [](auto& b) { return b.s == u"12"; }},
      {R"({"s":["x"]})", "expected a string, found an array", nullptr},
      {"{\"s\":\"caf\xE9\"}", nullptr, [](auto& b) { return b.s == u"caf\uFFFD"; }},
      // An escaped surrogate half without its partner, high or low, is the replacement character.
      {R"({"s":"a\ud800b"})", nullptr, [](auto& b) { return b.s == u"a\uFFFDb"; }},
      {R"({"s":"a\udc00b"})", nullptr, [](auto& b) { return b.s == u"a\uFFFDb"; }},
      {R"({"s":"\uD800\ud83d\ude3a\ud83d"})", nullptr, [](auto& b) { return b.s == u"\uFFFD😺\uFFFD"; }},
      {R"({"s":"\\ud800"})", nullptr, [](auto& b) { return b.s == u"\\ud800"; }},
      {R"({"e":3})", nullptr, [](auto& b) { return static_cast<int>(b.e) == 3; }},
      {R"({"e":"Tired, Hungry"})", nullptr, [](auto& b) { return static_cast<int>(b.e) == 3; }},
      {R"({"e":"hungry"})", nullptr, [](auto& b) { return b.e == ShapeCatState::Hungry; }},
      {R"({"e":"Sleepy"})", "not a member", nullptr},
      {R"({"c":"☆"})", nullptr, [](auto& b) { return b.c == u'☆'; }},
      {R"({"c":"AB"})", "not exactly one character", nullptr},
      {R"({"list":[1,"2"]})", nullptr,
       [](auto& b) {
         // Reading appends 1 and the converted string "2" to the constructor's 7.
         return b.list == std::vector<int32_t>{7, 1, 2};
       }},
      {R"({"list":[1,2.5]})", "list[1]: '2.5' is not a whole number", nullptr},
      {R"({"list":{}})", "expected an array, found an object", nullptr},
  };
  for (const auto& c : cases) {
    // Adds the row's text to every failure below, since all rows share the same checks.
    SCOPED_TRACE(c.json);
    std::shared_ptr<JsonValueBox> box;
    // The box is assigned inside the function, so it stays null when reading throws.
    const std::string failure = FailureOf([&] { box = Deserialize<JsonValueBox>(c.json); });
    if (c.failure) {
      EXPECT_NE(failure.find(c.failure), std::string::npos) << failure;
    } else {
      // This must stop the test on a failure, because the next line dereferences the box.
      ASSERT_EQ(failure, "");
      EXPECT_TRUE(c.check(*box));
    }
  }
}

TEST(JsonRead, NoObjectAndNotOneObject) {
  // Empty text, blanks and a bare null give a null pointer and no exception, so a caller has to
  // check for it before use.
  EXPECT_EQ(Deserialize<JsonValueBox>(""), nullptr);
  EXPECT_EQ(Deserialize<JsonValueBox>(" \r\n\t"), nullptr);
  EXPECT_EQ(Deserialize<JsonValueBox>("null"), nullptr);
  EXPECT_EQ(Deserialize<JsonValueBox>(" null "), nullptr);
  EXPECT_NE(FailureOf([] { Deserialize<JsonValueBox>("[]"); }).find("expected an object, found an array"),
            std::string::npos);
  EXPECT_NE(FailureOf([] { Deserialize<JsonValueBox>("5"); }).find("expected an object"), std::string::npos);
  // One object is the whole text: a second value after it is a parse error, as is text that breaks
  // off early.
  EXPECT_NE(FailureOf([] { Deserialize<JsonValueBox>("{} {}"); }).find("parse:"), std::string::npos);
  EXPECT_NE(FailureOf([] { Deserialize<JsonValueBox>(R"({"i":1)"); }).find("parse:"), std::string::npos);
  EXPECT_NE(FailureOf([] { Deserialize<JsonValueBox>("nul"); }).find("parse:"), std::string::npos);
}

TEST(JsonRead, AfterReadingHooksRunOnceFilledBaseFirst) {
  // The text gives y before x, yet the base hook runs first. The hooks wait for all members and
  // follow the order of the classes, not of the text.
  auto d = Deserialize<JsonHookDerived>(R"({"y":2,"x":1})");
  EXPECT_EQ(d->order, (std::vector<std::string>{"base:1", "own:2"}));
}

// ---------------------------------------------------------------------------------------------
// Type tags

TEST(JsonTypeTag, FirstMemberChoosesTheKind) {
  auto p = ReadPlayer(R"({"items":[{"$type":"ShapeLamp, Thimbleworth","speedMul":0.25,"itemKey":"L"},)"
                      R"({"$type":"ShapeFeeder, Thimbleworth","itemKey":"F"},{"itemKey":"P"}]})");
  ASSERT_EQ(p->items.size(), 3u);
  auto* lamp = dynamic_cast<ShapeLamp*>(p->items[0].get());
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->speedMul, 0.25f);
  EXPECT_EQ(lamp->itemKey, "L");
  auto* feeder = dynamic_cast<ShapeFeeder*>(p->items[1].get());
  ASSERT_TRUE(feeder);
  EXPECT_EQ(feeder->feed, 0.0f);  // missing parameter stays at the constructor's 0
  // The typeid comparison demands exactly the base class; a dynamic_cast to ShapeItem would also
  // accept a lamp.
  EXPECT_EQ(typeid(*p->items[2]), typeid(ShapeItem));
}

TEST(JsonTypeTag, TagAfterOtherMembersIsIgnoredAndTheBaseIsRead) {
  // A tag counts only as the first member. Here the object has already been started as a
  // ShapeItem, so the late tag is skipped, and so is speedMul, which that class does not have.
  auto p = ReadPlayer(R"({"items":[{"itemKey":"L","$type":"ShapeLamp, Thimbleworth","speedMul":0.25}]})");
  ASSERT_EQ(p->items.size(), 1u);
  EXPECT_EQ(typeid(*p->items[0]), typeid(ShapeItem));
  EXPECT_EQ(p->items[0]->itemKey, "L");
}

TEST(JsonTypeTag, EveryOtherTagMakesTheTextUnreadable) {
  struct Case {
    const char* element;
    const char* failure;
  };
  // Unlike member names, tags must match exactly: a missing space after the comma or a small
  // letter is enough to fail. A class that exists but is not on the settings' list is treated like
  // one that does not exist.
  const Case cases[] = {
      {R"({"$type":"NoSuchItem, Thimbleworth"})", "names no class"},
      {R"({"$type":"ShapeLamp, OtherModule"})", "names no class"},
      {R"({"$type":"ShapeLamp,Thimbleworth"})", "names no class"},
      {R"({"$type":"shapelamp, Thimbleworth"})", "names no class"},
      {R"({"$type":"ShapeUnlistedItem, Thimbleworth"})", "names no class"},  // a class, but not a tagged one
      {R"({"$type":"ShapeCat, Thimbleworth"})", "names no class"},
      {R"({"$type":7})", "expected a type name"},
  };
  for (const auto& c : cases) {
    // A good element comes first, so the failing one has index 1 and the path in the message can
    // be checked.
    const std::string text = std::string(R"({"items":[{"itemKey":"ok"},)") + c.element + "]}";
    const std::string failure = FailureOf([&] { ReadPlayer(text); });
    EXPECT_NE(failure.find("items[1].$type"), std::string::npos) << text << " -> " << failure;
    EXPECT_NE(failure.find(c.failure), std::string::npos) << text << " -> " << failure;
  }
}

TEST(JsonTypeTag, ATaggedClassMustBeAbleToStandWhereItIsFound) {
  engine::SerializerSettings settings = TaggedSettings();
  // ShapeCat is now on the list, so its name is found and a second check decides: a cat is not a
  // ShapeItem and may not go into a list of them.
  settings.RegisterTaggedClass<ShapeCat>();
  const std::string failure =
      FailureOf([&] { Deserialize<ShapePlayer>(R"({"items":[{"$type":"ShapeCat, Thimbleworth"}]})", settings); });
  EXPECT_NE(failure.find("cannot stand where class ShapeItem is declared"), std::string::npos) << failure;
  // A tag naming exactly the declared class is fine once that class is on the list.
  auto p = Deserialize<ShapePlayer>(R"({"cats":[{"$type":"ShapeCat, Thimbleworth","catKey":"C"}]})", settings);
  EXPECT_EQ(p->cats[0]->catKey, "C");
}

// ---------------------------------------------------------------------------------------------
// Hostile input

TEST(JsonHostile, DeepNestingInsideASkippedMemberIsHarmless) {
  // Skipping must not recurse once per bracket, as 100000 levels could use up the stack. The f
  // after the junk shows that reading goes on at the right place.
  const int depth = 100000;
  const std::string text = R"({"i":2,"junk":)" + std::string(depth, '[') + std::string(depth, ']') + R"(,"f":1.5})";
  auto box = Deserialize<JsonValueBox>(text);
  EXPECT_EQ(box->i, 2);
  EXPECT_EQ(box->f, 1.5f);
}

TEST(JsonHostile, DeepNestingOfARecursiveClassFailsCleanly) {
  // Here each level is a real object to be built, not junk to skip, so reading does go deeper each
  // time. The limit has to end it with an exception before the stack does.
  const int depth = 100000;
  std::string text;
  for (int i = 0; i < depth; ++i) text += R"({"next":)";
  text += "null";
  text += std::string(depth, '}');
  EXPECT_NE(FailureOf([&] { Deserialize<JsonChain>(text); }).find("levels deep"), std::string::npos);
  // Within the limit it reads.
  auto shallow = Deserialize<JsonChain>(R"({"n":1,"next":{"n":2,"next":{"n":3}}})");
  EXPECT_EQ(shallow->next->next->n, 3);
}

TEST(JsonHostile, AnyNumberOfLongIntegersReads) {
  // Each is beyond a double, so the parser alone would refuse it.
  std::string junk = "[";
  // Each number is a digit from 1 to 9 followed by 400 zeros. The +1 keeps the first digit from
  // being zero, as JSON does not allow leading zeros.
  for (int i = 0; i < 1000; ++i) junk.append(i ? "," : "").append(std::to_string(i % 9 + 1)).append(400, '0');
  junk += ",1e400,-2.5E-400]";
  const std::string big = std::string(999, '7');
  auto box = Deserialize<JsonValueBox>(R"({"junk":)" + junk + R"(,"big":)" + big + R"(,"f":1e-05,"i":3})");
  EXPECT_EQ(box->big.str(), big);
  // A number in exponent form that does fit a double must come through the special handling
  // unchanged.
  EXPECT_EQ(box->f, 1e-05f);
  EXPECT_EQ(box->i, 3);
  // Swapping them out keeps every offset, so RapidJSON still reports where a text goes wrong.
  EXPECT_NE(FailureOf([&] {
              // The text before the digits takes offsets 0 to 6, so the 999 digits end at 1005,
              // the first comma is at 1006 and the wrong second one at 1007, which is 8 + 999.
              Deserialize<JsonValueBox>(R"({"big":)" + big + R"(,,"i":3})");
            }).find("offset " + std::to_string(8 + big.size())),
            std::string::npos);
}

TEST(JsonHostile, HugeInputIsHandled) {
  std::string numbers = "[";
  for (int i = 0; i < 200000; ++i) numbers += i ? ",1" : "1";
  numbers += "]";
  // The shift gives 8388608 characters, or 8 MiB, for one string member.
  const std::string bigText(8 << 20, 'x');
  auto box = Deserialize<JsonValueBox>(R"({"junk":)" + numbers + R"(,"s":")" + bigText + R"(","i":9})");
  EXPECT_EQ(box->i, 9);
  EXPECT_EQ(box->s.size(), bigText.size());

  // A number of a hundred thousand digits still reads; a longer one is refused instead of
  // stalling the load.
  const std::string longest(100000, '9');
  // The limit includes its own value: 100000 digits read, and the extra 9 in the next check makes
  // 100001, which is refused.
  EXPECT_EQ(Deserialize<JsonValueBox>(R"({"big":)" + longest + "}")->big.str(), longest);
  EXPECT_NE(FailureOf([&] { Deserialize<JsonValueBox>(R"({"big":)" + longest + "9}"); }).find("digits"),
            std::string::npos);
}
