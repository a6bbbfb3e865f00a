/*
 * Stores a label's text as UTF-8 and lays it out on demand. The setters only replace text_; Draw
 * and preferredSize both go through UpdateLayout, which hands the current text and parameters to
 * layout_, so public fields can be changed directly without telling the label. layout_ is mutable
 * because measuring is const.
 */
#include "Engine/UI/TextLabel.h"

#include <utf8.h>

#include <iterator>

#include "Engine/Core/World.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/Renderer.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/RectTransform.h"

namespace engine {

TextLabel::TextLabel() {
  raycastTarget = false;
}

void TextLabel::SetText(std::string_view utf8) {
  if (text_ == utf8) return;
  text_.assign(utf8.data(), utf8.size());
}

void TextLabel::SetText(const std::u16string& units) {
  scratch_.clear();
  auto out = std::back_inserter(scratch_);
  for (size_t i = 0; i < units.size(); ++i) {
    char32_t cp = units[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      // Joins a surrogate pair: 0xD83D 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra
      // ++i consumes the second unit.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (units[i + 1] - 0xDC00);
      ++i;
    } else if (cp >= 0xD800 && cp <= 0xDFFF) {
      // utf8::append throws on a surrogate code point, so a lone one is replaced before it gets
      // there.
      cp = 0xFFFD;
    }
    utf8::append(static_cast<uint32_t>(cp), out);
  }
  // Swapping exchanges the buffers, so the next conversion can reuse the old text's storage.
  if (scratch_ != text_) text_.swap(scratch_);
}

void TextLabel::UpdateLayout(GlyphAtlas& atlas, const Rect& local, float pixelsPerUnit) const {
  TextParams p;
  p.fontSize = fontSize;
  p.width = local.w;
  p.height = local.h;
  p.align = horizontalAlignment;
  p.verticalAlign = verticalAlignment;
  p.wrap = wrap;
  p.rich = richText;
  const Color c = color * tint();
  p.color = Color(c.r, c.g, c.b, 1.0f);  // alpha comes in at drawing, so fades need no new layout
  p.lineSpacing = lineSpacing;
  // A fontSize of 32 may shrink to 32 * 0.6 = 19.2; without shrinkToFit the field is 0.
  p.minFontSize = shrinkToFit ? fontSize * kSmallestFit : 0.0f;
  p.pixelsPerUnit = pixelsPerUnit > 0.0f ? pixelsPerUnit : 1.0f;
  layout_.Update(atlas, text_, p);
}

glm::vec2 TextLabel::preferredSize() const {
  const Display* display = World::current().FindService<Display>();
  Renderer* renderer = display ? display->renderer() : nullptr;
  if (!renderer) return {0.0f, 0.0f};
  const RectTransform* rt = rectTransform();
  const Rect r = rt ? rt->rect() : Rect{};
  const Canvas* c = canvas();
  // This fills the same layout_ that Draw uses, so measuring also changes what layout() returns.
  UpdateLayout(renderer->glyphs(), r, c ? c->scaleFactor() : 1.0f);
  return {layout_.preferredWidth(), layout_.preferredHeight()};
}

void TextLabel::Draw(Renderer& renderer, const Affine2D& toScreen, const Rect& local, float alpha,
                     float pixelsPerUnit) {
  const Color c = DrawColor(alpha);
  if (c.a <= 0.0f || text_.empty()) return;
  UpdateLayout(renderer.glyphs(), local, pixelsPerUnit);
  // The layout is given only a width and a height, so the translation moves it to the rect's
  // corner. The alpha kept out of the layout's colour is applied here.
  renderer.DrawText(layout_, toScreen * Affine2D::Translation(local.x, local.y), c.a);
}

void TextLabel::Reflect(ClassBuilder<TextLabel>& b) {
  b.Base<Graphic>()
      .Field("text", &TextLabel::text_)
      .Field("fontSize", &TextLabel::fontSize)
      .Field("horizontalAlignment", &TextLabel::horizontalAlignment)
      .Field("verticalAlignment", &TextLabel::verticalAlignment)
      .Field("wrap", &TextLabel::wrap)
      .Field("richText", &TextLabel::richText)
      .Field("lineSpacing", &TextLabel::lineSpacing)
      .Field("shrinkToFit", &TextLabel::shrinkToFit);
}

}  // namespace engine

ENGINE_REGISTER(engine::TextLabel)
