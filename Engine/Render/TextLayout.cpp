#include "Engine/Render/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "Engine/Render/GlyphAtlas.h"

namespace engine {
namespace {

// Scripts that break between any two characters.
bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF) ||
         (c >= 0x2600 && c <= 0x27BF);  // symbols such as '☆' sit inside Chinese sentences
}

// Punctuation that must not start a line (it stays with the character before it).
bool NoLineStart(char32_t c) {
  static constexpr std::u32string_view kClosing = U"，。！？、；：）」』》〉】…”’,.!?;:)]";
  return kClosing.find(c) != std::u32string_view::npos;
}

// Punctuation that must not end a line (it stays with the character after it).
bool NoLineEnd(char32_t c) {
  static constexpr std::u32string_view kOpening = U"（「『《〈【“‘([";
  return kOpening.find(c) != std::u32string_view::npos;
}

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

}  // namespace

bool TextLayout::Update(GlyphAtlas& atlas, std::string_view text, const TextParams& params) {
  if (IsCurrent(atlas) && params == params_ && text == text_) return false;
  text_.assign(text);
  params_ = params;
  atlas_ = &atlas;
  generation_ = atlas.generation();
  Layout(atlas);
  return true;
}

void TextLayout::Layout(GlyphAtlas& atlas) {
  const TextParams& p = params_;
  RichText::Parse(text_, p.color, p.align, chars_, p.rich);
  const float ppu = p.pixelsPerUnit > 0 ? p.pixelsPerUnit : 1.0f;
  const int size = std::max(1, int(std::lround(p.fontSize * ppu)));
  const int smallest =
      p.minFontSize > 0 ? std::min(size, std::max(1, int(std::ceil(p.minFontSize * ppu - 1e-3f)))) : size;
  // Whole pixel sizes only, so a shrinking label asks the atlas for a few sizes, not one a frame.
  LayoutAt(atlas, size);
  for (int smaller = size - 1; smaller >= smallest && !FitsRectangle(); --smaller) LayoutAt(atlas, smaller);
  if (ppu != 1.0f) {
    const float inv = 1.0f / ppu;
    for (auto& q : quads_) q.rect = {q.rect.x * inv, q.rect.y * inv, q.rect.w * inv, q.rect.h * inv};
    for (auto& l : lines_) l.width *= inv;
    lineHeight_ *= inv;
    preferredWidth_ *= inv;
    preferredHeight_ *= inv;
  }
}

// In screen pixels, before Layout scales the results back to local units.
bool TextLayout::FitsRectangle() const {
  constexpr float kSlack = 0.5f;
  const float ppu = params_.pixelsPerUnit > 0 ? params_.pixelsPerUnit : 1.0f;
  const float width = params_.width * ppu, height = params_.height * ppu;
  // A line feed that ends the text starts no line that shows.
  size_t shown = lines_.size();
  while (shown > 1 && lines_[shown - 1].first == lines_[shown - 1].end) --shown;
  if (height > 0 && lineHeight_ * float(shown) > height + kSlack) return false;
  if (width > 0)
    for (const Line& line : lines_)
      if (line.width > width + kSlack) return false;
  return true;
}

void TextLayout::LayoutAt(GlyphAtlas& atlas, int size) {
  const TextParams& p = params_;
  lines_.clear();
  quads_.clear();
  pixelSize_ = size;
  // Everything below is in screen pixels; Layout scales the results back to local units.
  const float ppu = p.pixelsPerUnit > 0 ? p.pixelsPerUnit : 1.0f;
  const float rectWidth = p.width * ppu, rectHeight = p.height * ppu;
  const Font::Metrics metrics = atlas.metrics(size);
  lineHeight_ = std::round(float(metrics.lineSkip) * p.lineSpacing);
  const bool wrapping = p.wrap && rectWidth > 0;
  const int spaceAdvance = atlas.Get(U' ', size).advance;

  const size_t n = chars_.size();
  advances_.resize(n);
  glyphs_.assign(n, nullptr);
  auto pushLine = [&](size_t first, size_t end) {
    size_t last = end;
    while (last > first && IsBlank(chars_[last - 1].codepoint)) --last;
    float width = 0;
    for (size_t i = first; i < last; ++i) width += float(advances_[i]);
    HAlign align = first < end ? chars_[first].align : p.align;
    lines_.push_back({uint32_t(first), uint32_t(end), width, align});
  };
  auto canBreakBefore = [&](size_t i) {
    char32_t prev = chars_[i - 1].codepoint, cur = chars_[i].codepoint;
    if (IsBlank(cur) || NoLineStart(cur) || NoLineEnd(prev)) return false;
    return IsBlank(prev) || IsWide(cur) || IsWide(prev);
  };

  // Pass 1: advances and line breaks.
  size_t lineStart = 0, lastBreak = 0;
  float pen = 0, hardPen = 0, hardContent = 0;
  preferredWidth_ = 0;
  for (size_t i = 0; i < n; ++i) {
    const char32_t cp = chars_[i].codepoint;
    if (cp == U'\n') {
      advances_[i] = 0;
      pushLine(lineStart, i);
      lineStart = i + 1;
      lastBreak = 0;
      pen = 0;
      preferredWidth_ = std::max(preferredWidth_, hardContent);
      hardPen = hardContent = 0;
      continue;
    }
    int advance;
    if (cp == U'\t')
      advance = 4 * spaceAdvance;
    else if (cp < 0x20 || cp == 0x7F)
      advance = 0;
    else {
      const GlyphAtlas::Glyph& g = atlas.Get(cp, size);
      advance = g.advance;
      if (g.width > 0) glyphs_[i] = &g;
    }
    advances_[i] = advance;
    hardPen += float(advance);
    if (!IsBlank(cp)) hardContent = hardPen;

    if (!wrapping) continue;
    if (i > lineStart && canBreakBefore(i)) lastBreak = i;
    // Blanks may hang past the edge; they are not counted in the line's width.
    if (!IsBlank(cp) && i > lineStart && pen + float(advance) > rectWidth) {
      size_t at = lastBreak > lineStart ? lastBreak : i;
      pushLine(lineStart, at);
      lineStart = at;
      lastBreak = 0;
      pen = 0;
      for (size_t k = at; k < i; ++k) pen += float(advances_[k]);
    }
    pen += float(advance);
  }
  pushLine(lineStart, n);
  preferredWidth_ = std::max(preferredWidth_, hardContent);
  preferredHeight_ = lineHeight_ * float(lines_.size());

  // Pass 2: glyph quads.
  const float boxWidth = rectWidth > 0 ? rectWidth : preferredWidth_;
  float top = 0;
  if (p.verticalAlign == VAlign::Middle) top = (rectHeight - preferredHeight_) * 0.5f;
  if (p.verticalAlign == VAlign::Bottom) top = rectHeight - preferredHeight_;
  top = std::round(top);
  for (size_t li = 0; li < lines_.size(); ++li) {
    const Line& line = lines_[li];
    float x = 0;
    if (line.align == HAlign::Center) x = (boxWidth - line.width) * 0.5f;
    if (line.align == HAlign::Right) x = boxWidth - line.width;
    x = std::round(x);  // whole pixels keep glyphs sharp
    const float lineTop = top + lineHeight_ * float(li);
    for (uint32_t i = line.first; i < line.end; ++i) {
      if (const GlyphAtlas::Glyph* g = glyphs_[i])
        quads_.push_back({{x + float(g->offsetX), lineTop + float(g->offsetY), float(g->width), float(g->height)},
                          g->uv,
                          g->texture,
                          chars_[i].color});
      x += float(advances_[i]);
    }
  }
}

}  // namespace engine
