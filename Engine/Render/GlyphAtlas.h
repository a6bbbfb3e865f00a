#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "Engine/Render/Font.h"
#include "Engine/Render/Rect.h"
#include "Engine/Render/TextureId.h"

namespace engine {

class Renderer;

// Glyphs rasterised on demand into shared atlas pages (1024 × 1024 textures, shelf packed),
// keyed by (codepoint, pixel size). Every label of one renderer draws from these pages, so a
// frame of text is a handful of batches and no texture is made per label.
// When the pages run out during a frame, extra pages are added for that frame and the atlas
// starts over at the next BeginFrame (generation() changes); TextLayout notices and lays out
// again, and a layout that was not brought up to date is not drawn.
class GlyphAtlas {
 public:
  struct Glyph {
    int advance = 0;
    int offsetX = 0, offsetY = 0;  // bitmap corner from the pen position and the line top
    int width = 0, height = 0;     // 0 for blanks: nothing to draw
    TextureId texture = kNoTexture;
    Rect uv;
  };

  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 8;       // pages kept from frame to frame
  static constexpr int kHardMaxPages = 16;  // pages one frame may use

  GlyphAtlas(Renderer& renderer, std::shared_ptr<Font> font);
  ~GlyphAtlas();  // leaves the pages to the renderer, which frees all its textures

  // The glyph, rasterised and packed on first request. The reference stays valid until the
  // generation changes, which happens only in StartOverIfFull (called by BeginFrame).
  const Glyph& Get(char32_t codepoint, int pixelSize);
  Font::Metrics metrics(int pixelSize) { return font_->metrics(pixelSize); }
  Font& font() { return *font_; }

  uint32_t generation() const { return generation_; }
  size_t pageCount() const { return pages_.size(); }
  size_t glyphCount() const { return glyphs_.size(); }
  uint64_t hits() const { return hits_; }
  uint64_t misses() const { return misses_; }
  void ResetCounters() { hits_ = misses_ = 0; }

  // Starts over when the last frames needed more than kMaxPages pages. True if it did.
  bool StartOverIfFull();

 private:
  struct Shelf {
    int y, height, x;
  };
  struct Page {
    TextureId texture;
    std::vector<Shelf> shelves;
    int nextY = 0;
  };
  static uint64_t Key(char32_t codepoint, int pixelSize) {
    return (uint64_t(uint32_t(pixelSize)) << 32) | uint32_t(codepoint);
  }
  bool Pack(int width, int height, int& page, int& x, int& y);
  bool PackInto(Page& page, int width, int height, int& x, int& y);
  void ClearPage(TextureId texture);

  Renderer& renderer_;
  std::shared_ptr<Font> font_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<Page> pages_;
  Font::Bitmap scratch_;
  uint32_t generation_ = 1;
  bool overBudget_ = false;
  bool reportedFull_ = false;
  uint64_t hits_ = 0, misses_ = 0;
};

}  // namespace engine
