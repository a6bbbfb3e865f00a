#pragma once
#include <string>
#include <string_view>

#include "Engine/Reflection/ClassBuilder.h"
#include "Engine/Render/RichText.h"
#include "Engine/Render/TextLayout.h"
#include "Engine/UI/Graphic.h"

ENGINE_ENUM(engine::HAlign, false, {"Left", 0}, {"Center", 1}, {"Right", 2})
ENGINE_ENUM(engine::VAlign, false, {"Top", 0}, {"Middle", 1}, {"Bottom", 2})

namespace engine {

class GlyphAtlas;

// A rich-text label (<color=#RRGGBBAA>, <color=red>, <align="center">, line feeds) laid out in
// its rect. The layout is kept and redone only when the text, the parameters or the glyph atlas
// change; glyphs come from the renderer's shared atlas. Pointers pass through unless
// raycastTarget is turned on.
class TextLabel : public Graphic {
 public:
  float fontSize = 32.0f;
  HAlign horizontalAlignment = HAlign::Left;
  VAlign verticalAlignment = VAlign::Top;
  bool wrap = true;
  bool richText = true;
  float lineSpacing = 1.0f;
  // Text that overflows the label's rect shrinks to fit it, down to 60 % of fontSize.
  bool shrinkToFit = false;
  static constexpr float kSmallestFit = 0.6f;

  TextLabel();

  const std::string& text() const { return text_; }
  // UTF-8; the same text again changes nothing.
  void SetText(std::string_view utf8);
  // 16-bit units, as the game's texts are; an unpaired surrogate shows as U+FFFD.
  void SetText(const std::u16string& units);
  void SetText(const char16_t* units) { SetText(std::u16string(units)); }
  void SetText(const char* utf8) { SetText(std::string_view(utf8)); }
  void SetText(const std::string& utf8) { SetText(std::string_view(utf8)); }

  // The size the text wants at the current rect width (zero without a renderer).
  glm::vec2 preferredSize() const override;
  // The layout as last brought up to date.
  const TextLayout& layout() const { return layout_; }

  void Draw(Renderer& renderer, const Affine2D& toScreen, const Rect& local, float alpha, float pixelsPerUnit) override;

  static void Reflect(ClassBuilder<TextLabel>& b);

 private:
  void UpdateLayout(GlyphAtlas& atlas, const Rect& local, float pixelsPerUnit) const;

  std::string text_;
  std::string scratch_;
  mutable TextLayout layout_;
};

}  // namespace engine
