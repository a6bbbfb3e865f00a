// Label markup parsed and laid out with the game's font, wrapped and not.
#include <string_view>

#include "Engine/Core/World.h"
#include "Engine/Render/Font.h"
#include "Engine/Render/HeadlessRenderer.h"
#include "Engine/Render/RichText.h"
#include "Engine/Render/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static engine::World world;  // the game's font is the world's; made before the renderer, gone after it
  static engine::HeadlessRenderer renderer;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::vector<engine::RichText::Char> chars;
  engine::RichText::Parse(text, engine::Color::White(), engine::HAlign::Left, chars);
  engine::RichText::ParseColor(text);
  if (!engine::Font::Default()->valid()) return 0;
  engine::TextParams params;
  params.fontSize = 24;
  params.width = 300;
  params.height = 200;
  for (bool wrap : {false, true}) {
    params.wrap = wrap;
    params.align = wrap ? engine::HAlign::Center : engine::HAlign::Right;
    params.verticalAlign = wrap ? engine::VAlign::Bottom : engine::VAlign::Middle;
    engine::TextLayout layout;
    layout.Update(renderer.glyphs(), text, params);
  }
  return 0;
}
