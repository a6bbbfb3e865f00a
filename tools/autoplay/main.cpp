// Plays a new game from the first scene to the congratulation, headless and as fast as the loop
// goes, on the real screens and through the pointer and the event system: it types the expected
// letters at 3 a second, presses the refresh key when a cat is nearly tired or hungry, and buys
// the cheapest affordable offer of the unlocked shops by opening the shop and pressing its buy
// button. It prints the played time of each milestone, for docs/balance.md:
//   autoplay --data-dir DIR [--shots DIR]
// DIR must not hold a game yet. --shots also writes a PNG of each shop as it first opens, and of
// the first shop that has sold out.
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Audio/AudioSystem.h"
#include "Engine/Content/SceneManager.h"
#include "Engine/Core/FileService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/HeadlessRunner.h"
#include "Engine/Platform/SoftwareScreen.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/SdlRenderer.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UISystem.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "Runtime/UI/UIManager.h"
#include "Script/SaveDataPlayer.h"
#include "Script/ThimbleworthProjectController.h"
#include "UI/HUD/Script/UI_HUD.h"
#include "UI/Main/Script/UI_Mainmenu.h"
#include "UI/Shop/Script/UI_Shop.h"
#include "UI/Shop/Script/UI_ShopItem.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 9.0f;           // a press, a release and a pause: 3 letters a second
constexpr double kGiveUpAfter = 10.0 * 3600.0;  // played seconds
constexpr float kLow = 12.0f;                   // energy or fullness that calls for the refresh key
constexpr int kAllCats = 3, kAllTexts = 44, kAllItems = 6;

Quilmar::UIManager& Windows() {
  return *Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->uiManager;
}
SaveDataPlayer& Player() {
  return *Quilmar::GameManager::instance()->GetController<ThimbleworthProjectController>()->savePlayer;
}

GameObject* FindNamed(GameObject* root, const std::string& name) {
  if (root->name() == name) return root;
  for (Transform* child : root->transform()->children())
    if (GameObject* found = FindNamed(child->gameObject(), name)) return found;
  return nullptr;
}

glm::vec2 ScreenPoint(GameObject* object) {
  auto corners = static_cast<RectTransform*>(object->transform())->GetWorldCorners();
  const glm::vec2 p = (glm::vec2(corners[0]) + glm::vec2(corners[2])) * 0.5f;
  return {p.x, UISystem::Get().screenSize().y - p.y};
}

std::string Clock(double seconds) {
  const long s = static_cast<long>(seconds);
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return text;
}

class Player_ {
 public:
  Player_(HeadlessRunner& runner, const std::filesystem::path& shots) : _runner(runner), _shots(shots) {}

  int Run() {
    if (!SceneManager::LoadScene("Main")) return Fail("the first scene does not load");
    Frames(10);
    auto* menu = Windows().GetWindow<UI_Mainmenu>("UI_Mainmenu");
    if (!menu) return Fail("no main menu");
    Click(FindNamed(menu->gameObject(), "StartGame"));
    Frames(5);
    _hud = Windows().GetWindow<UI_HUD>("UI_HUD");
    if (!_hud || !_hud->showing()) return Fail("the start button did not open the play screen");
    _shop = Windows().GetWindow<UI_Shop>("UI_Shop");
    std::cout << "typing on the on-screen keys\n";
    while (_played < kGiveUpAfter) {
      if (!Buy()) TypeOne();
      Milestones();
      if (_hud->textHint->text() == UI_HUD::HINT_ALL_UNLOCKED) {
        std::cout << Clock(_played) << "  " << UI_HUD::HINT_ALL_UNLOCKED << "\n";
        return 0;
      }
    }
    return Fail("no congratulation after " + Clock(_played));
  }

 private:
  static int Fail(const std::string& why) {
    std::cerr << "autoplay: " << why << "\n";
    return 1;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      _runner.RunFrame(kFrame);
      _played += kFrame;
    }
  }
  // Down in one frame, up in the next: a click through the event system.
  void Click(GameObject* target) {
    InputState::SimulatePointerMove(ScreenPoint(target));
    InputState::SimulateMouseButton(MouseButton::Left, true);
    Frames(1);
    InputState::SimulateMouseButton(MouseButton::Left, false);
    Frames(1);
  }

  // One character at a human pace: the expected letter, or the refresh key for a flagging cat.
  void TypeOne() {
    SaveDataPlayer& player = Player();
    bool flagging = false;
    for (const auto& cat : player.cats) flagging |= cat->energy < kLow || cat->hungry < kLow;
    const TextTemplate& text = *player.textTemplate;
    char16_t ch = u'Q';
    if (flagging) {
      ch = UI_HUD::REFRESH_KEY;
    } else if (text.typingIndex >= 0 && static_cast<size_t>(text.typingIndex) < text.template_.size()) {
      ch = text.template_[static_cast<size_t>(text.typingIndex)];
    }
    GameObject* key = Key(ch);
    ++_typed;
    if (ch == UI_HUD::REFRESH_KEY) ++_refreshes;
    Click(key);
    Frames(1);
  }
  GameObject* Key(char16_t ch) {
    const std::string name = ch == UI_HUD::REFRESH_KEY ? "Key_Star" : std::string("Key_") + static_cast<char>(ch);
    GameObject* key = FindNamed(_hud->gameObject(), name);
    if (!key) throw std::runtime_error("the play screen has no key " + name);
    return key;
  }

  // The cheapest affordable offer of the unlocked shops, bought through its shop's window.
  bool Buy() {
    if (_played < _nextLook) return false;
    _nextLook = _played + 1.0;
    SaveDataPlayer& player = Player();
    struct Choice {
      GameObject* button = nullptr;
      engine::BigInteger price;
      std::string name;
    };
    std::optional<Choice> best;
    auto consider = [&](bool unlocked, GameObject* button, UI_Shop::Sequence offers) {
      if (!unlocked) return;
      while (auto offer = offers.Next())
        if (offer->price <= player.catCoins && (!best || offer->price < best->price))
          best = Choice{button, offer->price, offer->name};
    };
    consider(player.shopCatUnlocked, _hud->shopCat.get(), _hud->GetShop_Cat());
    consider(player.shopTextUnlocked, _hud->shopTemplate.get(), _hud->GetShop_TextTemplate());
    consider(player.shopItemUnlocked, _hud->shopItem.get(), _hud->GetShop_Item());
    if (!best) return false;
    Click(best->button);
    Frames(3);  // the opening
    Shot(best->button->name());
    UI_ShopItem* row = nullptr;
    for (Transform* child : _shop->content->children()) {
      auto* candidate = child->gameObject()->GetComponent<UI_ShopItem>();
      if (child->gameObject()->activeSelf() && candidate->item() && candidate->item()->name == best->name) {
        row = candidate;
        break;
      }
    }
    if (row) Click(row->btnBuy->gameObject());
    Frames(1);
    if (_shop->soldOut->activeSelf()) Shot("SoldOut");
    Click(FindNamed(_shop->gameObject(), "Close"));
    Frames(3);  // the closing
    return true;
  }

  void Shot(const std::string& what) {
    if (_shots.empty() || _shot.count(what)) return;
    _shot.insert(what);
    const std::string file = (_shots / ("shop_" + what + ".png")).string();
    World::current().Service<Display>().CaptureNextFrame(
        [file](Renderer& renderer) { dynamic_cast<SdlRenderer&>(renderer).SaveScreenshot(file); });
    Frames(1);
    std::cout << "  (" << file << ")\n";
  }

  void Milestones() {
    SaveDataPlayer& player = Player();
    auto once = [&](bool reached, const std::string& what) {
      if (!reached || _said.count(what)) return;
      _said.insert(what);
      std::cout << Clock(_played) << "  " << what << "\n";
    };
    once(player.shopCatUnlocked, "cat shop unlocked");
    for (const auto& cat : player.cats) once(true, cat->catKey + " recruited");
    if (player.shopTextUnlocked && !_said.count("text shop")) {
      _said.insert("text shop");
      engine::BigInteger byCats = 0;
      for (const auto& cat : player.cats) byCats += cat->charCount;
      std::cout << Clock(_played) << "  text shop unlocked (characters so far: " << _typed << " keys, of them "
                << _refreshes << " refreshes; " << byCats.str() << " by cats)\n";
    }
    once(player.shopItemUnlocked, "item shop unlocked");
    const size_t texts = player.textTemplate->templateKeys.size();
    for (size_t n : {size_t{1}, size_t{23}, size_t{32}, size_t{40}, size_t{44}})
      once(texts >= n, std::to_string(n) + " texts owned");
    once(!player.items.empty(), "first item");
    for (const auto& item : player.items) once(true, item->itemKey + " bought");
    if (player.cats.size() >= kAllCats && texts >= kAllTexts && player.items.size() >= kAllItems)
      once(true, "everything owned");
  }

  HeadlessRunner& _runner;
  std::filesystem::path _shots;
  UI_HUD* _hud = nullptr;
  UI_Shop* _shop = nullptr;
  double _played = 0.0;
  double _nextLook = 0.0;
  long _typed = 0, _refreshes = 0;
  std::set<std::string> _said, _shot;
};

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path dataDir, shots;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string arg = argv[i];
    if (arg == "--data-dir")
      dataDir = argv[i + 1];
    else if (arg == "--shots")
      shots = argv[i + 1];
  }
  if (dataDir.empty() || argc % 2 == 0) {
    std::cerr << "usage: autoplay --data-dir DIR [--shots DIR]\n";
    return 2;
  }
  if (std::filesystem::exists(dataDir / "player")) {
    std::cerr << "autoplay: " << dataDir << " already holds a game; give it an empty folder\n";
    return 2;
  }
  std::filesystem::create_directories(dataDir);
  if (!shots.empty()) std::filesystem::create_directories(shots);
  engine::Log::SetFile((dataDir / "thimbleworth.log").string());
  int result = 1;
  {
    engine::World world;
    engine::Font::SetPathVariable("THIMBLEWORTH_FONT");  // as the game reads it
    engine::Paths::SetPersistentDataPath(dataDir);
    engine::Random::Seed(1);
    engine::AudioSystem::Open(true);
    std::unique_ptr<engine::SoftwareScreen> screen;
    if (!shots.empty()) screen = std::make_unique<engine::SoftwareScreen>(world, 1280, 720);
    engine::HeadlessRunner runner(world);
    try {
      result = Player_(runner, shots).Run();
    } catch (const std::exception& e) {
      std::cerr << "autoplay: " << e.what() << "\n";
    }
    engine::Application::RequestQuit();
  }
  engine::Log::SetFile("");
  return result;
}
