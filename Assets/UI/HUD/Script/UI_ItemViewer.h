#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Handle.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"

class Item;

// One owned office item: its picture, and a click that tells what it does.
class UI_ItemViewer : public engine::Component {
 public:
  engine::Handle<engine::Image> icon;
  engine::Handle<engine::Button> btn;

  // Shows the item's icon; the button keeps exactly one listener, for this item's popup.
  void RenderItem(const std::shared_ptr<Item>& item);

  static void Reflect(engine::ClassBuilder<UI_ItemViewer>& b);
};
