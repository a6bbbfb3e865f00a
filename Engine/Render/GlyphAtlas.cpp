#include "Engine/Render/GlyphAtlas.h"

#include "Engine/Core/Log.h"
#include "Engine/Render/Renderer.h"

namespace engine {
namespace {
// Transparent gap around each glyph so that linear filtering never samples a neighbour.
constexpr int kPadding = 1;
}  // namespace

GlyphAtlas::GlyphAtlas(Renderer& renderer, std::shared_ptr<Font> font) : renderer_(renderer), font_(std::move(font)) {
  glyphs_.reserve(1024);
}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t codepoint, int pixelSize) {
  pixelSize = Font::ClampSize(pixelSize);
  const uint64_t key = Key(codepoint, pixelSize);
  if (auto it = glyphs_.find(key); it != glyphs_.end()) {
    ++hits_;
    return it->second;
  }
  ++misses_;

  font_->Rasterise(codepoint, pixelSize, scratch_);
  Glyph glyph;
  glyph.advance = scratch_.advance;
  glyph.offsetX = scratch_.offsetX;
  glyph.offsetY = scratch_.offsetY;
  if (scratch_.width > 0 && scratch_.height > 0) {
    int page = 0, x = 0, y = 0;
    if (!Pack(scratch_.width + 2 * kPadding, scratch_.height + 2 * kPadding, page, x, y)) {
      if (!reportedFull_) Log::Error("GlyphAtlas: no room left for glyphs; some text is not drawn this frame");
      reportedFull_ = true;
      return glyphs_.emplace(key, glyph).first->second;
    }
    x += kPadding;
    y += kPadding;
    renderer_.UpdateTexture(pages_[page].texture, x, y, scratch_.width, scratch_.height, scratch_.pixels.data(),
                            scratch_.width * 4);
    glyph.width = scratch_.width;
    glyph.height = scratch_.height;
    glyph.texture = pages_[page].texture;
    constexpr float inv = 1.0f / kPageSize;
    glyph.uv = {x * inv, y * inv, glyph.width * inv, glyph.height * inv};
  }
  return glyphs_.emplace(key, glyph).first->second;
}

bool GlyphAtlas::Pack(int width, int height, int& page, int& x, int& y) {
  if (width > kPageSize || height > kPageSize) return false;
  for (size_t i = 0; i < pages_.size(); ++i) {
    if (PackInto(pages_[i], width, height, x, y)) {
      page = int(i);
      return true;
    }
  }
  // Past the budget pages are still added (up to a hard limit), because glyphs handed out this
  // frame must stay valid; the next BeginFrame starts the atlas over.
  if (pages_.size() >= size_t(kMaxPages)) overBudget_ = true;
  if (pages_.size() >= size_t(kHardMaxPages)) return false;
  Page fresh;
  fresh.texture = renderer_.CreateTexture(kPageSize, kPageSize);
  ClearPage(fresh.texture);
  pages_.push_back(std::move(fresh));
  page = int(pages_.size() - 1);
  return PackInto(pages_.back(), width, height, x, y);
}

bool GlyphAtlas::PackInto(Page& page, int width, int height, int& x, int& y) {
  // Best shelf: the lowest one that is tall enough but not wastefully so.
  Shelf* best = nullptr;
  for (auto& shelf : page.shelves) {
    if (shelf.height >= height && shelf.height <= height + height / 3 + 2 && shelf.x + width <= kPageSize &&
        (!best || shelf.height < best->height))
      best = &shelf;
  }
  if (!best) {
    // Shelves are a little taller than the glyph that opens them, so that the other glyphs
    // of the same size (which vary by a few pixels) share it.
    int shelfHeight = height + height / 8 + 1;
    if (page.nextY + shelfHeight > kPageSize) shelfHeight = kPageSize - page.nextY;
    if (shelfHeight < height) return false;
    page.shelves.push_back({page.nextY, shelfHeight, 0});
    page.nextY += shelfHeight;
    best = &page.shelves.back();
  }
  x = best->x;
  y = best->y;
  best->x += width;
  return true;
}

bool GlyphAtlas::StartOverIfFull() {
  if (!overBudget_) return false;
  // Forget all glyphs; keep the budgeted pages, wiped so that no old pixel shows through the
  // padding of the glyphs packed next, and free the extra ones.
  Log::Info("GlyphAtlas: pages full, rebuilding the glyph atlas");
  renderer_.Flush();
  glyphs_.clear();
  while (pages_.size() > size_t(kMaxPages)) {
    renderer_.DestroyTexture(pages_.back().texture);
    pages_.pop_back();
  }
  for (auto& page : pages_) {
    page.shelves.clear();
    page.nextY = 0;
    ClearPage(page.texture);
  }
  overBudget_ = reportedFull_ = false;
  ++generation_;
  return true;
}

void GlyphAtlas::ClearPage(TextureId texture) {
  static const std::vector<uint32_t> transparent(size_t(kPageSize) * kPageSize, 0u);
  renderer_.UpdateTexture(texture, 0, 0, kPageSize, kPageSize, transparent.data(), kPageSize * 4);
}

}  // namespace engine
