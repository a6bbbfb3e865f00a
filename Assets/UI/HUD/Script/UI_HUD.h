#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/Transform.h"
#include "Engine/UI/TextLabel.h"
#include "GameData/_Script/DynamicData/TypingHooks.h"
#include "Runtime/Audio/AudioPlayerHandle.h"
#include "Runtime/UI/UIWindow.h"
#include "UI/Shop/Script/UI_Shop.h"

class Cat;
class SaveDataPlayer;
class UI_KeyboardButton;

// The window of play. Every typed character, the player's and the cats', enters through
// TypeIn and waits in one queue; each showing frame drains it: a catcoin per character, the
// items' character hook, the match against the current text, a floating echo, and the worth
// of a completed text. Each fixed step (whenever the window object is active, the opening and
// closing animations included) turns the clock and ticks the items.
//
// Characters queued while the window is not showing (cats and physical keys still type during
// the closing animation) wait for the first frame of the next show. The two hook chains,
// EVENT_HANDEL_CHAR_PER_SECOD and BEFORE_HANDLE_CHAR, are TypingHooks', where the items find them.
class UI_HUD : public Quilmar::UIWindow, public TypingHooks {
 public:
  // One typed character waiting in the queue, with the world position it came from.
  struct TypeInCharData {
    char16_t keyCode = 0;
    glm::vec3 position{0.0f};
  };

  // The keys in keyboard row order, then the refresh key; on-screen key i types entry i, and
  // cats type only the 26 letters.
  static const std::array<char16_t, 27> KEYBOARD_KEYS;
  static constexpr char16_t REFRESH_KEY = u'☆';
  static const std::array<std::string, 6> HINTS;
  static const std::string HINT_ALL_UNLOCKED;

  // Time
  float autoSaveTime = 60.0f;    // used as at least 5
  float hintChangeTime = 15.0f;  // used as at least 5

 private:
  float _autoSaveTimer = 0.0f;
  float _hintChangeTimer = 0.0f;

 public:
  float timeSpeedMul = 360.0f;  // game seconds per real second
  // KeyboardButtons
  engine::Handle<engine::GameObject> typeHint;                     // shown while there is no current text
  engine::Handle<engine::GameObject> catStateHint;                 // shown while a cat is tired or hungry
  std::vector<engine::Handle<UI_KeyboardButton>> keyboardButtons;  // at most 27
  // Setting
  engine::Color correctColor = engine::Color::White();
  engine::Color errorColor = engine::Color::Red();
  // Viewer
  engine::Handle<engine::TextLabel> textInput;
  engine::Handle<engine::TextLabel> textHint;
  // Cats: child 0 is the row template
  engine::Handle<engine::Transform> catContent;
  // Items: child 0 is the icon template
  engine::Handle<engine::Transform> itemContent;
  // ShopBtns
  engine::Handle<engine::GameObject> shopTemplate;
  engine::Handle<engine::GameObject> shopTemplateHint;
  engine::Handle<engine::GameObject> shopCat;
  engine::Handle<engine::GameObject> shopCatHint;
  engine::Handle<engine::GameObject> shopItem;
  engine::Handle<engine::GameObject> shopItemHint;

  // The controller's record, taken at every show.
  std::shared_ptr<SaveDataPlayer> playerSave;
  Quilmar::AudioPlayerHandle bgm;

  // Queues one character; nothing else happens until the next showing frame.
  void TypeIn(const glm::vec3& position, char16_t ch);
  // The cat's speed now: a tenth while tired or hungry, doubled at dawn and dusk, then the
  // speed hook. Needs the record, so only after the first show.
  float GetCPS(const Cat& cat);
  size_t queuedCount() const { return _typeQueue.size(); }

  using UIWindow::Hide;
  using UIWindow::Show;
  // After the base show, on every call: takes the record, sets up the keys, hides every cat
  // row (the next showing frame shows one per cat).
  void Show(bool fx) override;
  // After the base hide, on every call: writes "player".
  void Hide(bool fx) override;

  // The record was reset to a new game: the queued characters are dropped, and the hint,
  // auto-save and badge timers and the completion sound's cooldown start again as on the
  // first show, so that the next show plays the new game alone.
  void ForgetLastGame();
  // A new hint line; reloads the hint timer.
  void RandomHint();
  void OnBtn_Setting();
  // Closes every window (writing "player") and shows the main menu.
  void OnBtn_ExitToMain();
  void OnBtn_ShopTextTemplate();
  void OnBtn_ShopCat();
  void OnBtn_ShopItem();
  // The shops' offers, each a new lazy sequence that reads the record when enumerated. Every
  // purchase pays (never beyond the balance), changes the record and reopens its shop.
  UI_Shop::Sequence GetShop_Cat();
  UI_Shop::Sequence GetShop_TextTemplate();  // all offers at the first step, on _tempShopItems
  UI_Shop::Sequence GetShop_Item();

  static void Reflect(engine::ClassBuilder<UI_HUD>& b);

 protected:
  void _BeforeShow() override;
  void _AfterShow() override;
  void _BeforeHide() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  // One queued character: paid, hooked, matched, echoed; true when it completed the text.
  bool HandleChar(const TypeInCharData& entry);
  void FloatChar(const glm::vec3& position, float rise, char16_t ch, const engine::Color& color);
  void FloatText(const glm::vec3& position, float rise, std::u16string_view text, const engine::Color& color);
  void RedrawText();
  void RenderCats();
  void RenderItems();
  void UpdateShopButtons();
  void _ShopBtnsHintUpdate();
  // An offer's purchase, owned by the play screen (skipped once it is gone): when the record's
  // balance covers priceNow(), buy(record, pay) runs, calling pay() at its own point of the
  // purchase, and `reopen` shows its shop again.
  template <class PriceNow, class Buy>
  engine::OwnedCall<> Purchase(PriceNow priceNow, Buy buy, void (UI_HUD::*reopen)());
  bool AnyCatTiredOrHungry() const;

  std::deque<TypeInCharData> _typeQueue;
  std::u16string _sb;  // the current text, rebuilt each frame
  float _vfxCooldown = 0.0f;
  float _shopBtnsCheckDelta = 0.0f;
  std::vector<UI_Shop::ShopItemPtr> _tempShopItems;  // the last text enumeration's offers
};
