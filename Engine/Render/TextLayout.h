#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/GlyphAtlas.h"
#include "Engine/Render/Rect.h"
#include "Engine/Render/RichText.h"
#include "Engine/Render/TextureId.h"

namespace engine {

// How a label lays out its text.
struct TextParams {
  float fontSize = 32;          // em size in local units
  float width = 0, height = 0;  // the label's rectangle; width 0: no wrap, lines as long as they are
  HAlign align = HAlign::Left;  // default alignment; <align> tags override it per line
  VAlign verticalAlign = VAlign::Top;
  bool wrap = false;             // Chinese wraps at any character, Latin at blanks
  bool rich = true;              // false: tags are shown as written
  Color color = Color::White();  // colour outside <color> tags
  float lineSpacing = 1.0f;      // multiplies the font's line distance
  // Screen pixels per local unit (the canvas scale). Glyphs are rasterised at
  // fontSize × pixelsPerUnit pixels and placed on that pixel grid, so text stays sharp when
  // the label's transform scales local units to the screen by the same factor.
  float pixelsPerUnit = 1.0f;
  // Below fontSize: text that overflows the rectangle (a line wider than it, or lines taller
  // than it) is laid out a pixel smaller at a time until it fits or reaches this size.
  float minFontSize = 0;
  friend bool operator==(const TextParams&, const TextParams&) = default;
};

// A laid-out label: glyph quads in the label's local space (origin at its rectangle's top
// left, y down, local units). Keep one per label and call Update every frame: when the text, the
// parameters and the atlas are the same as last time it returns at once.
class TextLayout {
 public:
  struct Quad {
    Rect rect;
    Rect uv;
    TextureId texture;
    Color color;
  };
  struct Line {
    uint32_t first, end;  // characters [first, end) of chars()
    float width;          // without trailing blanks
    HAlign align;
  };

  // True when it laid out again.
  bool Update(GlyphAtlas& atlas, std::string_view text, const TextParams& params);
  // Forces the next Update to lay out again.
  void Invalidate() { atlas_ = nullptr; }
  // Laid out on `atlas` since it last started over (so its quads may be drawn).
  bool IsCurrent(const GlyphAtlas& atlas) const { return atlas_ == &atlas && generation_ == atlas.generation(); }

  const std::vector<Quad>& quads() const { return quads_; }
  const std::vector<Line>& lines() const { return lines_; }
  const std::vector<RichText::Char>& chars() const { return chars_; }
  const std::string& text() const { return text_; }
  const TextParams& params() const { return params_; }
  // Size the text wants: the widest line without wrapping, and the height of the lines as
  // laid out (wrapped at the width when wrapping is on).
  float preferredWidth() const { return preferredWidth_; }
  float preferredHeight() const { return preferredHeight_; }
  float lineHeight() const { return lineHeight_; }
  // The glyphs' size in screen pixels as laid out (below the set size when the text shrank).
  int pixelSize() const { return pixelSize_; }

 private:
  void Layout(GlyphAtlas& atlas);
  void LayoutAt(GlyphAtlas& atlas, int size);
  bool FitsRectangle() const;

  std::string text_;
  TextParams params_;
  GlyphAtlas* atlas_ = nullptr;
  uint32_t generation_ = 0;

  std::vector<RichText::Char> chars_;
  std::vector<int> advances_;
  std::vector<const GlyphAtlas::Glyph*> glyphs_;  // valid while the atlas generation holds
  std::vector<Line> lines_;
  std::vector<Quad> quads_;
  float preferredWidth_ = 0, preferredHeight_ = 0, lineHeight_ = 0;
  int pixelSize_ = 0;
};

}  // namespace engine
