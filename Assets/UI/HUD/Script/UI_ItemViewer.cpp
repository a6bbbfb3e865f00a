/*
 * Puts an owned item's icon on screen and rebinds its button so that a click opens the shared
 * popup with the item's name and description.
 */
#include "UI/HUD/Script/UI_ItemViewer.h"

#include <utf8.h>

#include <stdexcept>

#include "GameData/_Script/DynamicData/Item.h"
#include "Script/GameWindows.h"
#include "UI/Common/Script/UI_Popup.h"

void UI_ItemViewer::RenderItem(const std::shared_ptr<Item>& item) {
  std::shared_ptr<ItemData> data = item->itemData();
  if (!data) throw std::runtime_error("the item '" + item->itemKey + "' has no item data");
  icon->sprite = data->icon;
  btn->onClick.RemoveAllListeners();
  // The listener holds the item's data by shared pointer, so a click still has its texts even if
  // the item itself is gone.
  btn->onClick.AddListener(this, [data] {
    UI_Popup& popup = GameWindows::Get<UI_Popup>("UI_Popup");
    popup.SetContent(data->name(), utf8::utf16to8(data->description));
    popup.SetButton("", nullptr, "", nullptr);
    popup.Show();
  });
}

void UI_ItemViewer::Reflect(engine::ClassBuilder<UI_ItemViewer>& b) {
  b.Base<engine::Component>().Field("icon", &UI_ItemViewer::icon).Field("btn", &UI_ItemViewer::btn);
}

ENGINE_REGISTER(UI_ItemViewer)
