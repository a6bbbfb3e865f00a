/*
 * Runs the play screen on the player record that Show and _BeforeShow take into playerSave. Typed
 * keys arrive through TypeIn, which just queues them; Update drains the queue through HandleChar,
 * which credits coins and feeds the text, and then redraws text, rows and shop buttons from the
 * record. FixedUpdate moves the game clock and the items, while the cat rows call GetCPS and
 * TypeIn in fixed steps of their own. The shops are sequences of offers made on demand; an offer's
 * callback goes through Purchase, which reopens the shop, and the same sequences feed the badge
 * check.
 */
#include "UI/HUD/Script/UI_HUD.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <stdexcept>

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "GameData/_Script/StaticData/CatData.h"
#include "GameData/_Script/StaticData/ItemData.h"
#include "GameData/_Script/StaticData/TextTemplateData.h"
#include "Runtime/Common/Utils.h"
#include "Runtime/Core/CoreController.h"
#include "Script/GameWindows.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/Common/Script/UI_FloatText.h"
#include "UI/Common/Script/UI_KeyboardButton.h"
#include "UI/HUD/Script/UI_CatViewer.h"
#include "UI/HUD/Script/UI_ItemViewer.h"
#include "UI/Setting/Script/UI_Setting.h"

// Show gives key i to keyboardButtons[i], so the order must match that list, and at() throws if
// there are more buttons than keys. The refresh key stays last because UI_CatViewer draws its
// letters from the first 26.
const std::array<char16_t, 27> UI_HUD::KEYBOARD_KEYS = {u'Q',
                                                        u'W',
                                                        u'E',
                                                        u'R',
                                                        u'T',
                                                        u'Y',
                                                        u'U',
                                                        u'I',
                                                        u'O',
                                                        u'P',  //
                                                        u'A',
                                                        u'S',
                                                        u'D',
                                                        u'F',
                                                        u'G',
                                                        u'H',
                                                        u'J',
                                                        u'K',
                                                        u'L',  //
                                                        u'Z',
                                                        u'X',
                                                        u'C',
                                                        u'V',
                                                        u'B',
                                                        u'N',
                                                        u'M',  //
                                                        UI_HUD::REFRESH_KEY};

// RandomHint shows entry 0 by its index while a cat is tired or hungry, so that hint must stay
// first.
const std::array<std::string, 6> UI_HUD::HINTS = {
    "点击☆按键可以少量补充猫猫精力与饱食度。",
    "猫猫是晨昏动物，昏暗的时候工作效率更高。",
    "试试滑动键盘，可以连续输入不同的字符。",
    "不喜欢震动？到右上角设置里关闭吧。",
    "提升书籍模板库存、升级猫猫和购买道具都可以提升赚钱效率哦。",
    "每分钟会自动保存，不用担心存档丢失哦。",
};

const std::string UI_HUD::HINT_ALL_UNLOCKED = "恭喜喵！你已经把所有内容都解锁了！通关啦！";

namespace {

Quilmar::CoreController& Core() {
  return *Quilmar::MonoSingleton<Quilmar::CoreController>::instance();
}

// Everything that can be bought: three cats, every text, every item kind.
constexpr size_t kAllCats = 3;
// Like its neighbours, a fixed count that is not read from the catalogue. If the catalogue grows
// and this does not, RandomHint announces that everything is unlocked too early.
constexpr size_t kAllTexts = 44;
constexpr size_t kAllItems = 6;

// Floor for the two periods that come from fields: an autoSaveTime of 0 saves every 5 s and not in
// every frame.
constexpr float kMinPeriod = 5.0f;
constexpr float kCompletionCooldown = 0.2f;
constexpr float kFloatTime = 0.5f;
constexpr float kFloatRiseMatched = 75.0f;
constexpr float kFloatRiseOther = 30.0f;
constexpr float kRefreshAmount = 10.0f;

void AppendHexByte(std::u16string& out, float channel) {
  static constexpr char16_t kDigits[] = u"0123456789ABCDEF";
  const float scaled = channel * 255.0f;
  // Truncated towards zero, as a byte: colours outside [0, 1] saturate instead of wrapping, and
  // a channel that is not a number (a hand-edited template) writes 00.
  const int byte = scaled >= 255.0f ? 255 : scaled > 0.0f ? static_cast<int>(scaled) : 0;
  // The high four bits give the first digit and the low four the second: a channel of 0.5 scales
  // to 127.5, is cut to 127 and is written as 7F.
  out.push_back(kDigits[byte >> 4]);
  out.push_back(kDigits[byte & 0xF]);
}

// Row `index` under `parent`, a new copy of child 0 when there are not enough.
template <class Viewer>
Viewer& Row(engine::Transform* parent, size_t index) {
  // Child 0 serves both as the first row and as the source of further copies, so a list must keep
  // it even when it shows nothing.
  if (parent->childCount() == 0) throw std::runtime_error("a row list has no template child");
  Viewer* row =
      Quilmar::Utils::AddOrReplace<Viewer>(parent, static_cast<int>(index), parent->GetChild(0)->gameObject());
  if (!row) throw std::runtime_error("a row of '" + parent->gameObject()->name() + "' has no viewer");
  return *row;
}

}  // namespace

// Changes nothing but the queue, so cats may call it from their fixed steps; the letters take
// effect in arrival order at the next Update of the shown screen.
void UI_HUD::TypeIn(const glm::vec3& position, char16_t ch) {
  _typeQueue.push_back(TypeInCharData{ch, position});
}

float UI_HUD::GetCPS(const Cat& cat) {
  if (!playerSave) throw std::runtime_error("UI_HUD has not been shown: there is no clock to read");
  float v = cat.charPerSecond;
  // Being both tired and hungry costs no more than one of the two. A cat at 4 letters per second
  // drops to 0.4, and twilight then doubles that to 0.8; the event is invoked last, with the
  // scaled value.
  if (cat.hungry <= 0.0f || cat.energy <= 0.0f) v = v * 0.1f;
  if (playerSave->time.IsTwilight()) v = v + v;
  if (EVENT_HANDEL_CHAR_PER_SECOD) EVENT_HANDEL_CHAR_PER_SECOD.Invoke(v);
  return v;
}

// The timers count down, so zero means due: the next Update while showing saves, picks a hint and
// checks the badges at once. Clearing the queue keeps letters of the last game from being typed
// into the new one.
void UI_HUD::ForgetLastGame() {
  _typeQueue.clear();
  _autoSaveTimer = 0.0f;
  _hintChangeTimer = 0.0f;
  _shopBtnsCheckDelta = 0.0f;
  _vfxCooldown = 0.0f;
}

void UI_HUD::Show(bool fx) {
  UIWindow::Show(fx);
  playerSave = ThimbleworthProjectController::Running().savePlayer;
  for (size_t i = 0; i < keyboardButtons.size(); ++i) keyboardButtons[i]->SetUp(KEYBOARD_KEYS.at(i));
  // Switching off an active cat row makes its UI_CatViewer drop its cat, so the next RenderCats
  // hands it one as new and the skin is set again.
  for (engine::Transform* row : catContent->children()) row->gameObject()->SetActive(false);
}

void UI_HUD::Hide(bool fx) {
  UIWindow::Hide(fx);
  ThimbleworthProjectController::Running().SaveGame();
}

void UI_HUD::_BeforeShow() {
  UIWindow::_BeforeShow();
  // The handle is kept so that _BeforeHide can stop this music.
  bgm = Core().audioManager->Play("星光");
  // Taken here too, so that an opening without a tween still finds the record to start items on.
  playerSave = ThimbleworthProjectController::Running().savePlayer;
}

void UI_HUD::_AfterShow() {
  UIWindow::_AfterShow();
  if (!playerSave) return;
  auto& items = playerSave->items;
  // Pairs with End in _BeforeHide. Items bought later are started by their purchase in
  // GetShop_Item.
  for (size_t i = 0; i < items.size(); ++i) items[i]->Start();
}

void UI_HUD::_BeforeHide() {
  UIWindow::_BeforeHide();
  if (playerSave) {
    auto& items = playerSave->items;
    for (size_t i = 0; i < items.size(); ++i) items[i]->End();
  }
  if (bgm) bgm.Stop();
}

void UI_HUD::Update() {
  if (!_showing) return;
  SaveDataPlayer& record = *playerSave;
  const float dt = engine::Time::deltaTime();

  _autoSaveTimer -= dt;
  if (_autoSaveTimer <= 0.0f) {
    // Starts a full period again without carrying over how far the timer ran below zero, so a long
    // frame causes one save and not several.
    _autoSaveTimer = std::max(autoSaveTime, kMinPeriod);
    ThimbleworthProjectController::Running().SaveGame();
  }
  _hintChangeTimer -= dt;
  if (_hintChangeTimer <= 0.0f) RandomHint();

  typeHint->SetActive(record.textTemplate->template_.empty());

  UI_FloatText::ResetDirtyPos();
  bool completed = false;
  while (!_typeQueue.empty()) {
    // Copied out because pop_front destroys the element that a reference would point to.
    const TypeInCharData entry = _typeQueue.front();
    _typeQueue.pop_front();
    // The |= calls HandleChar for every entry; a short-circuiting || would drop the letters queued
    // behind the one that finished a text.
    completed |= HandleChar(entry);
  }

  _vfxCooldown = std::max(_vfxCooldown - dt, 0.0f);
  // Comparing with exactly 0 works because max() above clamps to it. A text finished during the
  // cooldown stays silent, and its sound is not made up for later.
  if (_vfxCooldown == 0.0f && completed) {
    Core().audioManager->Play("完成");
    _vfxCooldown = kCompletionCooldown;
  }

  // Drawing comes after the queue is drained, so the text, the cats' state and the shop buttons
  // already reflect the keys handled in this frame.
  RedrawText();
  RenderCats();
  catStateHint->SetActive(AnyCatTiredOrHungry());
  RenderItems();
  UpdateShopButtons();
  _ShopBtnsHintUpdate();
}

// Handles one queued key and returns true if it finished the text. A key earns one coin whether or
// not it matches; the key that finishes a text also earns the text's worth.
bool UI_HUD::HandleChar(const TypeInCharData& entry) {
  SaveDataPlayer& record = *playerSave;
  TextTemplate& text = *record.textTemplate;
  record.catCoins += 1;
  char16_t ch = entry.keyCode;
  // Invoked before the key is compared with the text, and after its coin is credited.
  if (BEFORE_HANDLE_CHAR) BEFORE_HANDLE_CHAR.Invoke(ch);
  // The text gets the key first, so REFRESH_KEY restores the cats below just when the text has not
  // taken it.
  if (text.TryType(ch)) {
    FloatChar(entry.position, kFloatRiseMatched, ch, correctColor);
    if (!text.IsDone()) return false;
    // The floating text and the worth are both read while the finished text is still current, so
    // they must stay ahead of Done().
    FloatText(textInput->transform()->position(), kFloatRiseMatched, text.template_, correctColor);
    record.catCoins += text.GetWorth();
    text.Done();
    return true;
  }
  if (ch == REFRESH_KEY) {
    for (const auto& cat : record.cats) {
      cat->AddEnergy(kRefreshAmount);
      cat->AddHungry(kRefreshAmount);
    }
    FloatChar(entry.position, kFloatRiseOther, ch, correctColor);
  } else {
    FloatChar(entry.position, kFloatRiseOther, ch, errorColor);
  }
  return false;
}

void UI_HUD::FloatChar(const glm::vec3& position, float rise, char16_t ch, const engine::Color& color) {
  // The view points at this call's own copy of ch and is valid until the call returns.
  FloatText(position, rise, std::u16string_view(&ch, 1), color);
}

void UI_HUD::FloatText(const glm::vec3& position, float rise, std::u16string_view text, const engine::Color& color) {
  UI_FloatText::ShowFloatText(position, rise, kFloatTime, text, color);
}

void UI_HUD::RedrawText() {
  const TextTemplate& text = *playerSave->textTemplate;
  const std::u16string& current = text.template_;
  // Clamps the index into the text: a negative one counts as 0 and one past the end as the full
  // length, since append throws for a start beyond the end. With "HELLO" and an index of 2, "HE"
  // is coloured and "LLO" follows the closing tag.
  const size_t typed = std::min(static_cast<size_t>(std::max(text.typingIndex, 0)), current.size());
  _sb.clear();
  _sb += u"<color=#";
  AppendHexByte(_sb, correctColor.r);
  AppendHexByte(_sb, correctColor.g);
  AppendHexByte(_sb, correctColor.b);
  AppendHexByte(_sb, correctColor.a);
  _sb += u">";
  _sb.append(current, 0, typed);
  _sb += u"</color>";
  _sb.append(current, typed);
  textInput->SetText(_sb);
}

// A cat or item whose data this game does not have gets no row (its data logged it once); it
// stays in the record and is saved back as it is.
void UI_HUD::RenderCats() {
  engine::Transform* parent = catContent.get();
  // Counts rows, not cats, so a skipped cat leaves no gap: if the second of three cats has no
  // data, the third takes row 1.
  size_t shown = 0;
  for (const auto& cat : playerSave->cats)
    if (cat->catData()) Row<UI_CatViewer>(parent, shown++).SetUp(cat);
  // Spare rows are switched off and kept, and Row can use them again when the list grows.
  for (size_t i = shown; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
}

void UI_HUD::RenderItems() {
  engine::Transform* parent = itemContent.get();
  size_t shown = 0;
  for (const auto& item : playerSave->items)
    if (item->itemData()) Row<UI_ItemViewer>(parent, shown++).RenderItem(item);
  for (size_t i = shown; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(false);
}

// Goes by the record, not the rows, so a cat without data counts here although it is not shown.
bool UI_HUD::AnyCatTiredOrHungry() const {
  for (const auto& cat : playerSave->cats)
    if (cat->hungry <= 0.0f || cat->energy <= 0.0f) return true;
  return false;
}

void UI_HUD::UpdateShopButtons() {
  SaveDataPlayer& record = *playerSave;
  // The flags are set here and not cleared, and they live in the record, so a shop stays open
  // after the coins are spent: reaching 10 coins and then paying them all leaves the cat shop
  // visible. What counts is the balance at this moment, not the total earned.
  if (record.catCoins >= 10) record.shopCatUnlocked = true;
  if (record.catCoins >= 300) record.shopTextUnlocked = true;
  if (record.catCoins >= 5000) record.shopItemUnlocked = true;
  shopTemplate->SetActive(record.shopTextUnlocked);
  shopCat->SetActive(record.shopCatUnlocked);
  shopItem->SetActive(record.shopItemUnlocked);
}

void UI_HUD::FixedUpdate() {
  // Tests the record and not _showing, unlike Update, so the clock does not depend on the screen
  // being shown.
  if (!playerSave) return;
  const float step = engine::Time::fixedDeltaTime();
  // timeSpeedMul scales the clock alone: at 60, a step of 0.02 s moves it by 1.2 s, while the
  // items still receive 0.02 s.
  playerSave->time.AddSecond(step * timeSpeedMul);
  auto& items = playerSave->items;
  for (size_t i = 0; i < items.size(); ++i) items[i]->Update(step);
}

void UI_HUD::RandomHint() {
  // Set before the early returns, so whichever hint is picked, and whoever calls this, it stays
  // for a full period unless RandomHint is called again.
  _hintChangeTimer = std::max(hintChangeTime, kMinPeriod);
  const SaveDataPlayer& record = *playerSave;
  if (record.cats.size() >= kAllCats && record.textTemplate->templateKeys.size() >= kAllTexts &&
      record.items.size() >= kAllItems) {
    textHint->SetText(HINT_ALL_UNLOCKED);
    return;
  }
  // Comes after the completion message, so once everything is unlocked the tired-cat hint no
  // longer appears.
  if (AnyCatTiredOrHungry()) {
    textHint->SetText(HINTS[0]);
    return;
  }
  textHint->SetText(HINTS[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(HINTS.size())))]);
}

void UI_HUD::OnBtn_Setting() {
  GameWindows::Get<UI_Setting>("UI_Setting").Show();
}

void UI_HUD::OnBtn_ExitToMain() {
  GameWindows::Manager().CloseAllWindows();
  ThimbleworthProjectController::Running().StartUp();
}

// The shops: their offers, the purchases and the badges.

namespace {

constexpr const char* kTitleText = "著作开模";
constexpr const char* kTitleCat = "猫才招聘";
constexpr const char* kTitleItem = "办公设备";
constexpr const char16_t* kDescriptionTrain = u"训练猫猫，提升打字速度。";
constexpr const char16_t* kDescriptionRecruit = u"招聘猫猫，可以帮忙打字。";
constexpr float kBadgeCheckPeriod = 1.0f;

UI_Shop& ShopWindow() {
  return GameWindows::Get<UI_Shop>("UI_Shop");
}

// A fixed price, as most offers have.
auto Price(engine::BigInteger price) {
  // Wraps the price as a callable because Purchase asks for it at the moment of buying. The
  // closure keeps its own value and returns a copy, so it can be called repeatedly.
  return [price = std::move(price)] { return price; };
}

// The catalogue entry at `index` in its own order, or nullptr past its end.
template <class Table>
auto EntryAt(Table& table, size_t index) -> decltype(&*table.begin()) {
  // The result points into the table itself, so the shops copy the shared_ptr out of the entry
  // before a callback captures it.
  if (index >= table.size()) return nullptr;
  return &*std::next(table.begin(), static_cast<std::ptrdiff_t>(index));
}

bool Owns(const TextTemplate& text, const std::string& key) {
  return std::find(text.templateKeys.begin(), text.templateKeys.end(), key) != text.templateKeys.end();
}

}  // namespace

// Builds an offer's callback. Nothing is checked until it runs: then it asks for the price,
// compares it with the balance, lets buy make the change and reopens the shop, so that the list is
// built anew from the changed record.
template <class PriceNow, class Buy>
engine::OwnedCall<> UI_HUD::Purchase(PriceNow priceNow, Buy buy, void (UI_HUD::*reopen)()) {
  return engine::OwnedCall<>(this, [this, priceNow = std::move(priceNow), buy = std::move(buy), reopen] {
    const engine::BigInteger price = priceNow();
    // A price equal to the balance goes through. A higher one leaves the record alone and does not
    // reopen the shop.
    if (price > playerSave->catCoins) return;
    SaveDataPlayer& player = *playerSave;
    // The deduction is handed over as a function, so buy decides when to pay, but the amount is
    // the price just tested, even if the purchase changes what priceNow would return next.
    buy(player, [&] { player.catCoins -= price; });
    (this->*reopen)();
  });
}

UI_Shop::Sequence UI_HUD::GetShop_Cat() {
  // The lambda is mutable because its index is the sequence's position: each call makes the offer
  // for one catalogue entry, and nullptr ends the sequence.
  return UI_Shop::Sequence([this, index = size_t{0}]() mutable -> UI_Shop::ShopItemPtr {
    const auto* entry = EntryAt(CatData::datas(), index++);
    if (!entry) return nullptr;
    const std::shared_ptr<CatData> data = entry->second;
    std::shared_ptr<Cat> owned;
    // An owned cat is found by the name of its data; cats whose data is gone are passed over, as
    // they have no name to compare.
    for (const auto& cat : playerSave->cats) {
      const auto catData = cat->catData();
      if (catData && catData->name() == data->name()) {
        owned = cat;
        break;
      }
    }
    auto offer = std::make_shared<UI_Shop::ShopItem>();
    offer->name = data->name();
    offer->sprite = data->icon;
    if (owned) {
      offer->description = kDescriptionTrain;
      // Fixed for this offer. Upgrading reopens the shop, and the new offer asks the cat for its
      // price again.
      offer->price = owned->GetUpgradePrice();
      offer->callback = Purchase(
          Price(offer->price),
          [owned](SaveDataPlayer&, const auto& pay) {
            pay();
            owned->Upgrade();
          },
          &UI_HUD::OnBtn_ShopCat);
    } else {
      offer->description = kDescriptionRecruit;
      offer->price = engine::BigInteger(data->defaultPrice);
      offer->callback = Purchase(
          Price(offer->price),
          [data](SaveDataPlayer& player, const auto& pay) {
            auto cat = std::make_shared<Cat>();
            cat->SetUp(data);
            player.cats.push_back(cat);
            pay();
          },
          &UI_HUD::OnBtn_ShopCat);
    }
    return offer;
  });
}

// Offers the texts of one length, the shortest not yet owned above a threshold taken from the
// owned texts. The first call builds the list and later calls hand it out one by one. That list is
// the member _tempShopItems, shared by all sequences made here, so starting another one replaces
// what an earlier one was reading.
UI_Shop::Sequence UI_HUD::GetShop_TextTemplate() {
  return UI_Shop::Sequence([this, started = false, index = size_t{0}]() mutable -> UI_Shop::ShopItemPtr {
    if (!started) {
      started = true;
      TextTemplate& owned = *playerSave->textTemplate;
      size_t top = 0, threshold = 0;
      for (const auto& asset : owned.GetTemplateEnumerable()) {
        const size_t length = asset->template_.size();
        if (length > top) {
          // threshold takes the value top had before its latest rise: owned lengths met as 3, 5, 8
          // leave top at 8 and threshold at 5, while a single owned text leaves it at 0.
          threshold = top;
          top = length;
        }
      }
      _tempShopItems.clear();
      // Starts above any real text length so that min() can lower it. If no text qualifies it
      // keeps this value, no length equals it below, and the shop is empty.
      size_t tier = static_cast<size_t>(INT32_MAX);
      for (const auto& [key, asset] : TextTemplateData::datas()) {
        if (Owns(owned, key)) continue;
        const size_t length = asset->template_.size();
        // With a threshold of 5 and unowned lengths 4, 6, 6 and 9, the tier becomes 6: both texts
        // of 6 are offered, and the 9 has to wait.
        if (length > threshold) tier = std::min(tier, length);
      }
      for (const auto& [key, asset] : TextTemplateData::datas()) {
        if (Owns(owned, key) || asset->template_.size() != tier) continue;
        auto offer = std::make_shared<UI_Shop::ShopItem>();
        offer->name = asset->name();
        offer->description = asset->description;
        offer->sprite = asset->icon;
        offer->price = asset->GetPrice();
        // The price is asked again at the purchase.
        offer->callback = Purchase([data = asset] { return data->GetPrice(); },
                                   [data = asset](SaveDataPlayer& player, const auto& pay) {
                                     pay();
                                     player.textTemplate->AddTemplate(data);
                                   },
                                   &UI_HUD::OnBtn_ShopTextTemplate);
        _tempShopItems.push_back(std::move(offer));
      }
    }
    if (index >= _tempShopItems.size()) return nullptr;
    return _tempShopItems[index++];
  });
}

UI_Shop::Sequence UI_HUD::GetShop_Item() {
  return UI_Shop::Sequence([this, index = size_t{0}]() mutable -> UI_Shop::ShopItemPtr {
    for (;;) {
      const auto* entry = EntryAt(ItemData::datas(), index++);
      if (!entry) return nullptr;
      const std::string& key = entry->first;
      const auto& items = playerSave->items;
      // Each item kind is sold once: an owned one is skipped by moving on to the next entry, since
      // returning nullptr here would end the whole sequence.
      if (std::any_of(items.begin(), items.end(), [&](const auto& item) { return item->itemKey == key; })) continue;
      const std::shared_ptr<ItemData> data = entry->second;
      auto offer = std::make_shared<UI_Shop::ShopItem>();
      offer->name = data->name();
      offer->description = data->description;
      offer->sprite = data->icon;
      offer->price = engine::BigInteger(data->price);
      offer->callback = Purchase(
          Price(offer->price),
          [data](SaveDataPlayer& player, const auto& pay) {
            pay();
            auto bought = Item::CreateItem(data);
            player.items.push_back(bought);
            // _AfterShow has started just the items owned when the screen opened, so one bought
            // during play must be started here.
            bought->Start();
          },
          &UI_HUD::OnBtn_ShopItem);
      return offer;
    }
  });
}

// This and the two methods below serve both the shop buttons and Purchase, which calls them to
// reopen; a new sequence reads the record afresh.
void UI_HUD::OnBtn_ShopTextTemplate() {
  ShopWindow().Show(kTitleText, GetShop_TextTemplate());
}
void UI_HUD::OnBtn_ShopCat() {
  ShopWindow().Show(kTitleCat, GetShop_Cat());
}
void UI_HUD::OnBtn_ShopItem() {
  ShopWindow().Show(kTitleItem, GetShop_Item());
}

namespace {
// Whether the sequence holds an offer strictly below the balance; stops at the first.
bool AnyBelow(UI_Shop::Sequence sequence, const engine::BigInteger& balance) {
  // Offers are requested one at a time, so an early hit leaves the rest of the cat and item
  // sequences unbuilt; the text sequence has built its whole list by its first offer.
  while (auto offer = sequence.Next())
    if (offer->price < balance) return true;
  return false;
}
}  // namespace

void UI_HUD::_ShopBtnsHintUpdate() {
  _shopBtnsCheckDelta -= engine::Time::deltaTime();
  // Each check builds shop offers just to read their prices, so it is held to about one a second;
  // a badge can therefore lag behind a purchase by that long.
  if (_shopBtnsCheckDelta > 0.0f) return;
  _shopBtnsCheckDelta = kBadgeCheckPeriod;
  const bool cat = AnyBelow(GetShop_Cat(), playerSave->catCoins);
  const bool text = AnyBelow(GetShop_TextTemplate(), playerSave->catCoins);
  const bool item = AnyBelow(GetShop_Item(), playerSave->catCoins);
  shopCatHint->SetActive(cat);
  shopTemplateHint->SetActive(text);
  shopItemHint->SetActive(item);
}

void UI_HUD::Reflect(engine::ClassBuilder<UI_HUD>& b) {
  b.Base<Quilmar::UIWindow>()
      .Field("autoSaveTime", &UI_HUD::autoSaveTime)
      .Field("hintChangeTime", &UI_HUD::hintChangeTime)
      .Field("timeSpeedMul", &UI_HUD::timeSpeedMul)
      .Field("typeHint", &UI_HUD::typeHint)
      .Field("catStateHint", &UI_HUD::catStateHint)
      .Field("keyboardButtons", &UI_HUD::keyboardButtons)
      .Field("correctColor", &UI_HUD::correctColor)
      .Field("errorColor", &UI_HUD::errorColor)
      .Field("textInput", &UI_HUD::textInput)
      .Field("textHint", &UI_HUD::textHint)
      .Field("catContent", &UI_HUD::catContent)
      .Field("itemContent", &UI_HUD::itemContent)
      .Field("shopTemplate", &UI_HUD::shopTemplate)
      .Field("shopTemplateHint", &UI_HUD::shopTemplateHint)
      .Field("shopCat", &UI_HUD::shopCat)
      .Field("shopCatHint", &UI_HUD::shopCatHint)
      .Field("shopItem", &UI_HUD::shopItem)
      .Field("shopItemHint", &UI_HUD::shopItemHint)
      .Method("RandomHint", &UI_HUD::RandomHint)
      .Method("OnBtn_Setting", &UI_HUD::OnBtn_Setting)
      .Method("OnBtn_ExitToMain", &UI_HUD::OnBtn_ExitToMain)
      .Method("OnBtn_ShopTextTemplate", &UI_HUD::OnBtn_ShopTextTemplate)
      .Method("OnBtn_ShopCat", &UI_HUD::OnBtn_ShopCat)
      .Method("OnBtn_ShopItem", &UI_HUD::OnBtn_ShopItem);
}

ENGINE_REGISTER(UI_HUD)
