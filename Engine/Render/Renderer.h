#pragma once
// The renderer: batched 2D geometry on top of a backend (SdlRenderer draws pixels through
// SDL_Renderer; HeadlessRenderer draws nothing and only counts).
//
// Frame flow, once per rendered frame:
//   BeginFrame()            frame counters reset, clip stack emptied
//   Clear(colour)
//   DrawQuad / DrawSprite / DrawTexture / DrawText, in back-to-front order, with
//   PushClip / PopClip around clipped parts (scroll views)
//   Present()               the last batch is flushed and the frame shown
//
// Every quad becomes four vertices in one draw list. Consecutive quads that use the same
// texture stay in one batch; a batch is handed to the backend (one SDL_RenderGeometry call)
// when the texture or the clip changes, and at Present. Colour, alpha, rotation and scale are
// baked into the vertices at draw time, so nothing needs re-rasterising when a tween scales or
// fades something.
//
// Textures come from two caches owned here: SpriteCache (a sprite rasterised once per drawn
// size bucket) and GlyphAtlas (glyphs on demand into shared atlas pages). Text is laid out by
// TextLayout, which the caller keeps per label so that unchanged labels are not laid out again.
//
// Nothing here allocates per frame once warm: the draw list and the clip stack keep their
// capacity between frames. All calls come from the main thread.
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <vector>

#include "Engine/Core/Color.h"
#include "Engine/Render/Affine2D.h"
#include "Engine/Render/Rect.h"
#include "Engine/Render/TextureId.h"

namespace engine {

class Font;
class GlyphAtlas;
class Sprite;
class SpriteCache;
class TextLayout;

class Renderer {
 public:
  // Same memory layout as SDL_Vertex, so a batch goes to SDL without copying.
  struct Vertex {
    float x, y;
    uint8_t r, g, b, a;
    float u, v;
  };

  struct Stats {
    uint64_t batches = 0;         // geometry submissions to the backend
    uint64_t quads = 0;           // quads accepted into the draw list (after clip culling)
    uint64_t vertices = 0;        // vertices submitted
    uint64_t textureCreates = 0;  // textures created
    uint64_t textureUploads = 0;  // pixel uploads into textures (whole or part)
  };

  Renderer();
  virtual ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // --- frame ---
  void BeginFrame();
  void Clear(Color color);
  void Present();
  // Hands the pending batch to the backend now (done automatically when needed).
  void Flush();
  // Size of what is drawn on, in pixels.
  virtual glm::ivec2 outputSize() const = 0;

  // --- drawing; `local` is a rectangle in the transform's local space ---
  void DrawQuad(const Affine2D& transform, const Rect& local, Color color);
  void DrawTexture(TextureId texture, const Affine2D& transform, const Rect& local, const Rect& uv, Color color);
  // Rasterised for the size it covers on screen; a sprite that failed to load draws as a
  // magenta placeholder.
  void DrawSprite(const Sprite& sprite, const Affine2D& transform, const Rect& local, Color color);
  // The layout's glyphs in their own colours, alpha multiplied by `alpha`.
  void DrawText(const TextLayout& layout, const Affine2D& transform, float alpha = 1.0f);

  // Clip rectangles in screen pixels; each push intersects with the one below it.
  void PushClip(const Rect& screenRect);
  void PopClip();
  const Rect* currentClip() const { return clips_.empty() ? nullptr : &clips_.back(); }

  // --- textures; pixels are 32-bit ARGB (SDL_PIXELFORMAT_ARGB8888), rows `pitch` bytes ---
  TextureId CreateTexture(int width, int height);
  void UpdateTexture(TextureId texture, int x, int y, int width, int height, const void* pixels, int pitch);
  void DestroyTexture(TextureId texture);

  // The caches that own this renderer's textures. The glyph atlas uses Font::Default()
  // unless SetFont chose another font before its first use.
  SpriteCache& sprites();
  GlyphAtlas& glyphs();
  void SetFont(std::shared_ptr<Font> font);

  const Stats& frameStats() const { return frame_; }
  const Stats& totalStats() const { return total_; }

 protected:
  // Backend hooks. Subclasses must call DropCaches() first in their destructor, while they
  // can still free textures.
  virtual TextureId BackendCreateTexture(int width, int height) = 0;
  virtual void BackendUpdateTexture(TextureId texture, int x, int y, int width, int height, const void* pixels,
                                    int pitch) = 0;
  virtual void BackendDestroyTexture(TextureId texture) = 0;
  virtual void BackendSubmit(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                             int indexCount) = 0;
  virtual void BackendSetClip(const Rect* screenRect) = 0;  // nullptr: no clipping
  virtual void BackendClear(Color color) = 0;
  virtual void BackendPresent() = 0;

  void DropCaches();

 private:
  void AddQuad(TextureId texture, const Affine2D& m, const Rect& local, const Rect& uv, Color color);
  void Count(uint64_t Stats::*field, uint64_t n = 1) {
    frame_.*field += n;
    total_.*field += n;
  }

  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  TextureId batchTexture_ = kNoTexture;
  std::vector<Rect> clips_;
  Stats frame_, total_;
  std::shared_ptr<Font> font_;
  std::unique_ptr<SpriteCache> sprites_;
  std::unique_ptr<GlyphAtlas> glyphs_;
};

}  // namespace engine
