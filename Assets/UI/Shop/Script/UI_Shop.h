#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/BigInteger.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Handle.h"
#include "Engine/Core/OwnedCall.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextLabel.h"
#include "Runtime/UI/UIWindow.h"

// The one window of all three shops. It knows nothing of cats, texts or items: each Show brings
// a title and a lazy sequence of offers, listed cheapest first, one reused row per offer.
class UI_Shop : public Quilmar::UIWindow {
 public:
  // One offer, filled once by the sequence that makes it and never changed afterwards.
  struct ShopItem {
    std::shared_ptr<engine::Sprite> sprite;
    std::string name;
    std::u16string description;
    engine::BigInteger price = 0;
    engine::OwnedCall<> callback;  // the purchase; skipped once its owner is gone
  };
  using ShopItemPtr = std::shared_ptr<ShopItem>;

  // A lazy sequence of offers: nothing is computed until the first Next, and each Next computes
  // what it hands out from the model as it stands then; nullptr ends it. Enumerated once.
  class Sequence {
   public:
    explicit Sequence(std::function<ShopItemPtr()> next) : _next(std::move(next)) {}
    ShopItemPtr Next() {
      if (!_next) return nullptr;
      ShopItemPtr item = _next();
      if (!item) _next = nullptr;  // ended: what the generator holds is released now
      return item;
    }

   private:
    std::function<ShopItemPtr()> _next;
  };

  engine::Handle<engine::TextLabel> textTitle;
  engine::Handle<engine::GameObject> template_;  // "template" in files: the row new rows copy
  engine::Handle<engine::ScrollRect> scrollRect;
  engine::Handle<engine::Transform> content;  // every child is a row
  engine::Handle<engine::GameObject> soldOut;

  using UIWindow::Show;
  // Shows the window (animated when it was hidden; a showing window keeps its scroll position)
  // and lists every offer of the sequence by ascending price, equal prices in sequence order.
  void Show(const std::string& title, Sequence shopItems);

  const std::vector<ShopItemPtr>& goods() const { return _goods; }

  static void Reflect(engine::ClassBuilder<UI_Shop>& b);

 protected:
  void _BeforeShow() override;

 private:
  std::vector<ShopItemPtr> _goods;
};
