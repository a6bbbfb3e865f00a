/*
 * Turns draw calls into one pending list of vertices and indices and passes it to the backend
 * hooks in batches. The Draw methods settle texture, colour and placement, then go through
 * AddQuad, which culls against the current clip. Pending quads share one texture and one clip, so
 * code that changes either, or frees that texture, has to call Flush first. The glyph atlas is
 * created on first use and calls back into CreateTexture and UpdateTexture for its pages.
 */
#include "Engine/Render/Renderer.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "Engine/Render/Font.h"
#include "Engine/Render/GlyphAtlas.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Render/SpriteCache.h"
#include "Engine/Render/TextLayout.h"

namespace engine {
namespace {
constexpr Rect kFullUv{0, 0, 1, 1};
}  // namespace

Renderer::Renderer() {
  // Room for 1024 quads before either list grows: 4 vertices and 6 indices each.
  vertices_.reserve(4096);
  indices_.reserve(6144);
  clips_.reserve(8);
}

Renderer::~Renderer() = default;

void Renderer::DropCaches() {
  Flush();
  sprites_.reset();
  glyphs_.reset();
}

SpriteCache& Renderer::sprites() {
  if (!sprites_) sprites_ = std::make_unique<SpriteCache>(*this);
  return *sprites_;
}

GlyphAtlas& Renderer::glyphs() {
  if (!glyphs_) glyphs_ = std::make_unique<GlyphAtlas>(*this, font_ ? font_ : Font::Default());
  return *glyphs_;
}

void Renderer::SetFont(std::shared_ptr<Font> font) {
  // The atlas takes its font at construction, so a font set later would not reach it.
  assert(!glyphs_ && "the font is chosen before the first text is laid out");
  font_ = std::move(font);
}

void Renderer::BeginFrame() {
  // Leftover quads go out before the counters are reset, so they count in the totals but not in
  // the new frame. Uploads made by an atlas restart come after the reset and do count.
  Flush();
  frame_ = Stats{};
  if (glyphs_) glyphs_->StartOverIfFull();
  if (!clips_.empty()) {
    clips_.clear();
    BackendSetClip(nullptr);
  }
}

void Renderer::Clear(Color color) {
  // The clear would paint over pending quads, so they are dropped without being submitted.
  vertices_.clear();
  indices_.clear();
  BackendClear(color);
}

void Renderer::Present() {
  Flush();
  BackendPresent();
}

void Renderer::Flush() {
  if (indices_.empty()) return;
  BackendSubmit(batchTexture_, vertices_.data(), int(vertices_.size()), indices_.data(), int(indices_.size()));
  Count(&Stats::batches);
  Count(&Stats::vertices, vertices_.size());
  vertices_.clear();
  indices_.clear();
}

void Renderer::DrawQuad(const Affine2D& transform, const Rect& local, Color color) {
  AddQuad(kNoTexture, transform, local, kFullUv, color);
}

void Renderer::DrawTexture(TextureId texture, const Affine2D& transform, const Rect& local, const Rect& uv,
                           Color color) {
  AddQuad(texture, transform, local, uv, color);
}

void Renderer::DrawSprite(const Sprite& sprite, const Affine2D& transform, const Rect& local, Color color) {
  if (!sprite.valid()) {
    AddQuad(kNoTexture, transform, local, kFullUv, Color(1, 0, 1, color.a));
    return;
  }
  const glm::vec2 scale = transform.AxisScale();
  // The cache is asked for the on-screen size: a local width of 64 at an x scale of 2 requests 128
  // pixels.
  const SpriteCache::Entry& entry = sprites().Get(sprite, local.w * scale.x, local.h * scale.y);
  if (entry.texture == kNoTexture) {
    AddQuad(kNoTexture, transform, local, kFullUv, Color(1, 0, 1, color.a));
    return;
  }
  AddQuad(entry.texture, transform, local, kFullUv, color);
}

void Renderer::DrawText(const TextLayout& layout, const Affine2D& transform, float alpha) {
  // A layout made before the atlas started over points at glyphs that are gone.
  if (!layout.IsCurrent(glyphs())) return;
  Affine2D m = transform;
  // Glyph offsets are whole screen pixels when the transform's scale matches the layout's
  // pixelsPerUnit; an upright label then lands on whole pixels too, where glyphs are sharpest.
  if (m.IsUpright()) {
    m.tx = std::round(m.tx);
    m.ty = std::round(m.ty);
  }
  for (const auto& q : layout.quads()) {
    Color c = q.color;
    c.a *= alpha;
    if (c.a <= 0) continue;
    AddQuad(q.texture, m, q.rect, q.uv, c);
  }
}

void Renderer::PushClip(const Rect& screenRect) {
  // Pending quads were drawn under the old clip and must be submitted before the backend learns
  // the new one.
  Flush();
  Rect clip = clips_.empty() ? screenRect : clips_.back().Intersect(screenRect);
  clips_.push_back(clip);
  BackendSetClip(&clips_.back());
}

void Renderer::PopClip() {
  assert(!clips_.empty() && "PopClip without PushClip");
  if (clips_.empty()) return;
  Flush();
  clips_.pop_back();
  BackendSetClip(clips_.empty() ? nullptr : &clips_.back());
}

void Renderer::AddQuad(TextureId texture, const Affine2D& m, const Rect& r, const Rect& uv, Color color) {
  const glm::vec2 p0 = m.Apply({r.x, r.y});
  const glm::vec2 p1 = m.Apply({r.x + r.w, r.y});
  const glm::vec2 p2 = m.Apply({r.x + r.w, r.y + r.h});
  const glm::vec2 p3 = m.Apply({r.x, r.y + r.h});
  if (!clips_.empty()) {
    // Whatever lies wholly outside the clip (rows scrolled away) never reaches the backend.
    const Rect& clip = clips_.back();
    // The test uses the bounding box of the four corners, so a rotated quad may pass although it
    // misses the clip; the backend still cuts it. Touching an edge counts as outside: with clip.x
    // at 100, a quad ending at 100 is dropped.
    float minX = std::min({p0.x, p1.x, p2.x, p3.x}), maxX = std::max({p0.x, p1.x, p2.x, p3.x});
    float minY = std::min({p0.y, p1.y, p2.y, p3.y}), maxY = std::max({p0.y, p1.y, p2.y, p3.y});
    if (maxX <= clip.x || minX >= clip.right() || maxY <= clip.y || minY >= clip.bottom()) return;
  }
  if (texture != batchTexture_) {
    Flush();
    batchTexture_ = texture;
  }
  const uint8_t cr = Color::ToByte(color.r), cg = Color::ToByte(color.g), cb = Color::ToByte(color.b),
                ca = Color::ToByte(color.a);
  // Read only after the possible Flush above, which empties the vertex list. For the second quad
  // of a batch base is 4, giving the triangles 4, 5, 6 and 4, 6, 7.
  const int base = int(vertices_.size());
  vertices_.push_back({p0.x, p0.y, cr, cg, cb, ca, uv.x, uv.y});
  vertices_.push_back({p1.x, p1.y, cr, cg, cb, ca, uv.x + uv.w, uv.y});
  vertices_.push_back({p2.x, p2.y, cr, cg, cb, ca, uv.x + uv.w, uv.y + uv.h});
  vertices_.push_back({p3.x, p3.y, cr, cg, cb, ca, uv.x, uv.y + uv.h});
  const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
  indices_.insert(indices_.end(), quad, quad + 6);
  Count(&Stats::quads);
}

TextureId Renderer::CreateTexture(int width, int height) {
  Count(&Stats::textureCreates);
  return BackendCreateTexture(width, height);
}

void Renderer::UpdateTexture(TextureId texture, int x, int y, int width, int height, const void* pixels, int pitch) {
  // No flush: uploads go to parts of a texture that nothing pending samples (fresh atlas
  // space, new sprite textures); whoever overwrites pixels in use flushes first.
  Count(&Stats::textureUploads);
  BackendUpdateTexture(texture, x, y, width, height, pixels, pitch);
}

void Renderer::DestroyTexture(TextureId texture) {
  // The pending batch still samples this texture, so it is submitted before the texture is freed.
  if (texture == batchTexture_) Flush();
  BackendDestroyTexture(texture);
}

}  // namespace engine
