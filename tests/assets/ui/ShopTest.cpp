// The three shops on the real play screen and shop window: what each offers from the record as
// it stands, what a purchase changes, the rows, the badges, and that nothing is bought on credit.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Log.h"
#include "Runtime/Common/Utils.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/Shop/Script/UI_Shop.h"
#include "UI/Shop/Script/UI_ShopItem.h"
#include "assets/ui/GameScreens.h"

namespace {

using Offers = std::vector<UI_Shop::ShopItemPtr>;

class ShopTest : public screens_test::GameScreens {
 protected:
  UI_Shop& shop() { return *windows().GetWindow<UI_Shop>("UI_Shop"); }
  static Offers All(UI_Shop::Sequence sequence) {
    Offers offers;
    while (auto offer = sequence.Next()) offers.push_back(offer);
    return offers;
  }
  static std::vector<std::string> Names(const Offers& offers) {
    std::vector<std::string> names;
    for (const auto& offer : offers) names.push_back(offer->name);
    return names;
  }
  // Rows of the shop window that show now, in child order.
  std::vector<UI_ShopItem*> ShownRows() {
    std::vector<UI_ShopItem*> rows;
    for (engine::Transform* child : shop().content->children())
      if (child->gameObject()->activeSelf()) rows.push_back(child->gameObject()->GetComponent<UI_ShopItem>());
    return rows;
  }
};

TEST_F(ShopTest, ANewGameOffersEveryCatEveryShortestTextAndEveryItem) {
  Play();
  const Offers cats = All(hud->GetShop_Cat());
  ASSERT_EQ(Names(cats), (std::vector<std::string>{"阿橘", "奶糖", "煤球"}));
  EXPECT_EQ(cats[0]->price, 50);
  EXPECT_EQ(cats[1]->price, 3000);
  EXPECT_EQ(cats[2]->price, 1500000000);
  for (const auto& offer : cats) EXPECT_EQ(offer->description, u"招聘猫猫，可以帮忙打字。");
  EXPECT_EQ(cats[0]->sprite, (*CatData::datas().Find("阿橘"))->icon);

  const Offers texts = All(hud->GetShop_TextTemplate());
  EXPECT_EQ(Names(texts), (std::vector<std::string>{"呼噜", "咪咪", "目录", "日记"}));
  EXPECT_EQ(texts[0]->price, (*TextTemplateData::datas().Find("呼噜"))->GetPrice());

  const Offers items = All(hud->GetShop_Item());
  EXPECT_EQ(Names(items),
            (std::vector<std::string>{"自动喂食器", "咖啡机", "机械键盘", "遮光窗帘", "护眼台灯", "修正笔"}));
  EXPECT_EQ(items[5]->price, engine::BigInteger(1000000000000000ull));

  // Made before the record changes, enumerated after: it reads the record as it is then.
  UI_Shop::Sequence later = hud->GetShop_Item();
  player().items.push_back(Item::CreateItem(*ItemData::datas().Find("咖啡机")));
  EXPECT_EQ(Names(All(std::move(later))),
            (std::vector<std::string>{"自动喂食器", "机械键盘", "遮光窗帘", "护眼台灯", "修正笔"}));
}

TEST_F(ShopTest, ARecruitedCatIsOfferedForTrainingFromThenOn) {
  Play();
  player().catCoins = 100000000;
  hud->OnBtn_ShopCat();
  EXPECT_EQ(shop().textTitle->text(), "猫才招聘");
  All(hud->GetShop_Cat())[0]->callback();
  ASSERT_EQ(player().cats.size(), 1u);
  auto cat = player().cats[0];
  EXPECT_EQ(cat->charPerSecond, 1.0f);
  EXPECT_EQ(player().catCoins, 100000000 - 50);
  EXPECT_EQ(shop().goods().size(), 3u) << "the cat shop reopened";

  struct Step {
    float speed, trained;
    int price;
  };
  for (const Step step : {Step{10.0f, 20.0f, 100000}, Step{20.0f, 35.0f, 3200000}}) {
    cat->charPerSecond = step.speed;
    const Offers offers = All(hud->GetShop_Cat());
    EXPECT_EQ(offers[0]->description, u"训练猫猫，提升打字速度。");
    ASSERT_EQ(offers[0]->price, step.price);
    const engine::BigInteger before = player().catCoins;
    offers[0]->callback();
    EXPECT_EQ(cat->charPerSecond, step.trained);
    EXPECT_EQ(player().catCoins, before - step.price);
    EXPECT_EQ(player().cats.size(), 1u);
  }
  // The cheapest offer comes first in the window: 奶糖 (3000) before training 阿橘 (35^5).
  EXPECT_EQ(Names(shop().goods()), (std::vector<std::string>{"奶糖", "阿橘", "煤球"}));

  // Only a save can hold two cats of one kind: only the first is trained.
  auto twin = Hire("阿橘");
  All(hud->GetShop_Cat())[0]->callback();
  EXPECT_EQ(cat->charPerSecond, 57.5f);
  EXPECT_EQ(twin->charPerSecond, 1.0f);
}

// Texts of lengths 3 and 0 beside the game's own, to see the tiers the purchase order makes.
class ShopTextTierTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    UseContent({{"Catalogue/TextTemplate/03_mao.json",
                 R"({"$type": "TextTemplateData", "name": "猫", "labels": ["TextTemplate"], "template": "MAO"})"},
                {"Catalogue/TextTemplate/00_empty.json",
                 R"({"$type": "TextTemplateData", "name": "空白", "labels": ["TextTemplate"], "template": ""})"}},
               true);
  }
};

TEST_F(ShopTextTierTest, ThePurchaseOrderSetsTheTier) {
  Play();
  struct Case {
    std::vector<std::string> owned;  // in purchase order
    std::vector<std::string> offered;
  };
  const std::vector<std::string> fours{"呼噜", "咪咪", "目录", "日记"};
  const Case cases[] = {
      {{}, {"猫"}},
      {{"猫"}, fours},
      // 4, 4, 6: the threshold is 4, so the 5-letter texts...
      {{"呼噜", "咪咪", "稿纸"}, {"毛笔", "猫耳", "序言", "鱼干"}},
      // ...and with those gone the rest of the 6-letter ones, the 3- and 4-letter ones never again.
      {{"呼噜", "咪咪", "稿纸", "毛笔", "猫耳", "序言", "鱼干"}, {"毛球", "墨水", "午睡"}},
      // 5, 3: 3 raises nothing, the threshold stays 0.
      {{"毛笔", "猫"}, fours},
      // 4, 4: the second 4 raises nothing either, so the 3-letter text is still offered.
      {{"呼噜", "咪咪"}, {"猫"}},
  };
  for (const Case& c : cases) {
    player().textTemplate = std::make_shared<TextTemplate>();
    for (const auto& key : c.owned) Own(key);
    EXPECT_EQ(Names(All(hud->GetShop_TextTemplate())), c.offered) << c.owned.size();
  }

  // Everything longer than 4 bought in order of length: only shorter texts remain, never offered.
  player().textTemplate = std::make_shared<TextTemplate>();
  Own("呼噜");
  for (const auto& [key, data] : TextTemplateData::datas())
    if (data->template_.size() > 4) Own(key);
  EXPECT_TRUE(All(hud->GetShop_TextTemplate()).empty());
  hud->OnBtn_ShopTextTemplate();
  EXPECT_EQ(shop().textTitle->text(), "著作开模");
  EXPECT_TRUE(shop().soldOut->activeSelf());
  EXPECT_TRUE(ShownRows().empty());

  // A text purchase pays the price, owns the text and refills the shop.
  player().textTemplate = std::make_shared<TextTemplate>();
  player().catCoins = 1000;
  hud->OnBtn_ShopTextTemplate();
  ASSERT_EQ(Names(shop().goods()), (std::vector<std::string>{"猫"}));
  const engine::BigInteger price = shop().goods()[0]->price;
  shop().goods()[0]->callback();
  EXPECT_EQ(player().catCoins, 1000 - price);
  EXPECT_EQ(player().textTemplate->templateKeys, (std::vector<std::string>{"猫"}));
  EXPECT_EQ(Names(shop().goods()), fours);
}

TEST_F(ShopTest, TheWindowListsByPriceReusesItsRowsAndShowsSoldOut) {
  Play();
  player().catCoins = 3000;
  hud->OnBtn_ShopItem();
  Frames(20);
  ASSERT_EQ(ShownRows().size(), 6u);
  EXPECT_FALSE(shop().soldOut->activeSelf());
  std::vector<engine::Transform*> rows(shop().content->children().begin(), shop().content->children().end());
  // A showing window is refilled in place: fewer rows, the rest hidden, none destroyed.
  hud->OnBtn_ShopCat();
  auto shown = ShownRows();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shop().content->childCount(), 6u);
  EXPECT_EQ(shown[0]->textName->text(), "阿橘");
  EXPECT_EQ(shown[2]->textPrice->text(), "1G") << "1.5 G truncated to whole units";
  Frames(1);
  // Affordable at the balance exactly, not one catcoin above it.
  EXPECT_TRUE(shown[1]->btnBuy->interactable);
  EXPECT_EQ(shown[1]->textPrice->color, shown[1]->colorBuyable);
  EXPECT_FALSE(shown[2]->btnBuy->interactable);
  EXPECT_EQ(shown[2]->textPrice->color, shown[2]->colorUnBuyable);
  EXPECT_NE(shown[1]->colorBuyable, shown[1]->colorUnBuyable) << "the template sets both";

  // Every item owned: only the sold-out marker.
  for (const auto& [key, data] : ItemData::datas()) player().items.push_back(Item::CreateItem(data));
  hud->OnBtn_ShopItem();
  EXPECT_TRUE(shop().soldOut->activeSelf());
  EXPECT_TRUE(ShownRows().empty());
  EXPECT_EQ(shop().content->childCount(), 6u);
  for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(shop().content->GetChild(i), rows[i]);
}

TEST_F(ShopTest, TheScrollPositionStaysWhileShowingAndIsTheTopAtAFreshOpening) {
  Play();
  hud->OnBtn_ShopItem();
  Frames(20);
  shop().scrollRect->SetVerticalNormalizedPosition(0.0f);
  Frames(1);
  hud->OnBtn_ShopCat();
  Frames(1);
  EXPECT_NEAR(shop().scrollRect->verticalNormalizedPosition(), 0.0f, 1e-3f);
  shop().Hide(false);
  hud->OnBtn_ShopItem();
  Frames(20);
  EXPECT_NEAR(shop().scrollRect->verticalNormalizedPosition(), 1.0f, 1e-3f);
}

TEST_F(ShopTest, ABoughtItemHasStartedBeforeTheShopReopens) {
  Play();
  player().catCoins = engine::BigInteger(3000000000000ull) + 7;
  hud->OnBtn_ShopItem();
  const auto keyboard = shop().goods()[2];
  ASSERT_EQ(keyboard->name, "机械键盘");
  ASSERT_FALSE(hud->EVENT_HANDEL_CHAR_PER_SECOD);
  keyboard->callback();
  EXPECT_EQ(player().catCoins, 7);
  ASSERT_EQ(player().items.size(), 1u);
  EXPECT_EQ(player().items[0]->itemKey, "机械键盘");
  EXPECT_EQ(hud->EVENT_HANDEL_CHAR_PER_SECOD.count(), 1u) << "started at once";
  EXPECT_EQ(Names(shop().goods()),
            (std::vector<std::string>{"自动喂食器", "咖啡机", "遮光窗帘", "护眼台灯", "修正笔"}));
}

TEST_F(ShopTest, NoPurchaseGoesBeyondTheBalance) {
  Play();
  // Two presses of one buy button within one frame, with the balance for one.
  player().catCoins = 50;
  hud->OnBtn_ShopCat();
  Frames(20);
  UI_ShopItem* row = ShownRows()[0];
  ASSERT_TRUE(row->btnBuy->interactable);
  row->btnBuy->onClick.Invoke();
  row->btnBuy->onClick.Invoke();
  EXPECT_EQ(player().cats.size(), 1u);
  EXPECT_EQ(player().catCoins, 0);

  // Every kind of purchase, run once more after the balance ran out: nothing changes.
  player().catCoins = 200;
  const auto train = All(hud->GetShop_Cat())[0];
  const auto text = All(hud->GetShop_TextTemplate())[0];
  const auto item = All(hud->GetShop_Item())[0];
  const auto recruit = All(hud->GetShop_Cat())[1];
  ASSERT_EQ(recruit->description, u"招聘猫猫，可以帮忙打字。");
  train->callback();
  EXPECT_EQ(player().catCoins, 0);
  const float speed = player().cats[0]->charPerSecond;
  shop().Hide(false);
  for (const auto& offer : {train, text, item, recruit}) offer->callback();
  EXPECT_EQ(player().catCoins, 0);
  EXPECT_EQ(player().cats.size(), 1u);
  EXPECT_EQ(player().cats[0]->charPerSecond, speed);
  EXPECT_TRUE(player().textTemplate->templateKeys.empty());
  EXPECT_TRUE(player().items.empty());
  EXPECT_FALSE(shop().showing()) << "a refused purchase does not reopen the shop";
}

TEST_F(ShopTest, AnOfferThatOutlivesThePlayScreenBuysNothing) {
  Play();
  Hire("阿橘");
  player().catCoins = 1000000000;
  const Offers offers = {All(hud->GetShop_Cat())[0], All(hud->GetShop_Cat())[1], All(hud->GetShop_TextTemplate())[0],
                         All(hud->GetShop_Item())[0]};
  engine::GameObject::Destroy(hud->gameObject());
  Frames(1);
  for (const auto& offer : offers) EXPECT_FALSE(offer->callback()) << offer->name;
  EXPECT_EQ(player().catCoins, 1000000000);
  EXPECT_EQ(player().cats.size(), 1u);
  EXPECT_TRUE(player().items.empty());
}

TEST_F(ShopTest, BadgesLightForAnOfferBelowTheBalanceOncePerSecond) {
  Play();
  // 50 is the cheapest cat: one catcoin above it lights the badge at the next check, which
  // resets the countdown to 1 s.
  player().catCoins = 51;
  for (int i = 0; i < 3 && !hud->shopCatHint->activeSelf(); ++i) Frames(1, 0.4f);
  ASSERT_TRUE(hud->shopCatHint->activeSelf());
  // At the balance exactly the badge goes off at the next check, in the third frame.
  const int balances[] = {50, 50, 50, 51, 51, 51, 50};
  const bool lit[] = {true, true, false, false, false, true, true};
  for (size_t i = 0; i < std::size(balances); ++i) {
    player().catCoins = balances[i];
    Frames(1, 0.4f);
    // Checks in frames 3 and 6 (countdown 0.6, 0.2, then below 0 and back to 1).
    EXPECT_EQ(hud->shopCatHint->activeSelf(), lit[i]) << "frame " << i + 1;
  }
  EXPECT_TRUE(hud->shopTemplateHint->activeSelf()) << "a 4-letter text costs 2";
  EXPECT_FALSE(hud->shopItemHint->activeSelf());
  player().catCoins = engine::BigInteger(50000000000ull) + 1;
  Frames(3, 0.4f);
  EXPECT_TRUE(hud->shopCatHint->activeSelf());
  EXPECT_TRUE(hud->shopTemplateHint->activeSelf());
  EXPECT_TRUE(hud->shopItemHint->activeSelf()) << "whether or not the button is unlocked";
}

TEST_F(ShopTest, APlayerRecruitsWatchesAndTrainsTheFirstCatThroughTheScreens) {
  Play();
  // Presses of the on-screen Q: with no text owned every letter pays one catcoin.
  auto typeTo = [&](int coins) {
    const glm::vec2 key = ScreenPoint(Part("UI_HUD", "Desk/Keyboard/Key_Q"));
    while (player().catCoins < coins) {
      Press(key);
      Release();
    }
  };
  typeTo(10);
  Frames(1);
  ASSERT_TRUE(hud->shopCat->activeInHierarchy()) << "unlocked at 10";
  Click("UI_HUD", "Desk/Shops/ShopCat");
  ASSERT_TRUE(shop().showing());
  EXPECT_EQ(shop().textTitle->text(), "猫才招聘");
  ASSERT_EQ(ShownRows().size(), 3u);
  EXPECT_FALSE(ShownRows()[0]->btnBuy->interactable) << "阿橘 costs 50";
  Click("UI_Shop", "Panel/Close");
  ASSERT_FALSE(shop().showing());

  typeTo(50);
  Click("UI_HUD", "Desk/Shops/ShopCat");
  ASSERT_TRUE(ShownRows()[0]->btnBuy->interactable);
  Click("UI_Shop", "Panel/List/Content/Row/Buy");
  ASSERT_EQ(player().cats.size(), 1u);
  auto cat = player().cats[0];
  EXPECT_EQ(cat->catKey, "阿橘");
  EXPECT_EQ(player().catCoins, 0);
  EXPECT_EQ(ShownRows()[0]->textDescription->text(), "训练猫猫，提升打字速度。");
  EXPECT_EQ(ShownRows()[0]->textPrice->text(), "200");
  Click("UI_Shop", "Panel/Close");

  // The new cat types on its own.
  Frames(300);
  EXPECT_GT(cat->charCount, 0);
  EXPECT_GT(player().catCoins, 0);

  typeTo(200);
  Click("UI_HUD", "Desk/Shops/ShopCat");
  UI_ShopItem* train = ShownRows()[0];
  ASSERT_EQ(train->textName->text(), "阿橘");
  Press(ScreenPoint(train->btnBuy->gameObject()));
  Release();
  EXPECT_FLOAT_EQ(cat->charPerSecond, 6.5f);
  // The next listing, cheapest first: 奶糖 at 3000, training 阿橘 at 6^5, 煤球 at 1.5 G.
  const auto rows = ShownRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->textName->text(), "奶糖");
  EXPECT_EQ(rows[1]->textName->text(), "阿橘");
  EXPECT_EQ(rows[1]->item()->price, 7776);
  EXPECT_EQ(rows[1]->textPrice->text(), "7K");
  EXPECT_EQ(rows[2]->textPrice->text(), "1G");
  EXPECT_TRUE(shop().showing()) << "reopened in place";
  EXPECT_FALSE(engine::Log::HasErrors()) << LogText();
}

TEST_F(ShopTest, TheBadgeCountdownRestartsAtExactlyOneAndChecksWhenItReachesZero) {
  ASSERT_NO_FATAL_FAILURE(StartWithoutFrames());
  player().catCoins = 50;
  Frames(1, 0.3f);  // the countdown starts at 0, so the first showing frame checks
  ASSERT_FALSE(hud->shopCatHint->activeSelf()) << "the cheapest cat costs exactly the balance";
  player().catCoins = 51;
  std::string lit;
  for (int i = 0; i < 4; ++i) {
    Frames(1, 0.3f);
    lit += hud->shopCatHint->activeSelf() ? '1' : '.';
  }
  EXPECT_EQ(lit, "...1") << "0.7, 0.4, 0.1 left, then the check: the overshoot is not carried";
  // Quarter seconds from 1: the countdown reaches exactly 0 in the fourth, which checks.
  player().catCoins = 50;
  lit.clear();
  for (int i = 0; i < 5; ++i) {
    Frames(1, 0.25f);
    lit += hud->shopCatHint->activeSelf() ? '1' : '.';
  }
  EXPECT_EQ(lit, "111..");
}

}  // namespace
