#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Engine/Render/TextureId.h"

namespace engine {

class Renderer;
class Sprite;

// The textures of the sprites one renderer draws. An SVG is rasterised once per size bucket
// of the longer side it covers on screen (so a sprite that a tween scales through many sizes
// makes a bounded number of textures) and a PNG once at its own resolution; nothing is
// rasterised per frame.
class SpriteCache {
 public:
  struct Entry {
    TextureId texture = kNoTexture;  // kNoTexture: could not be rasterised, draw a placeholder
    int width = 0, height = 0;
  };

  explicit SpriteCache(Renderer& renderer);
  ~SpriteCache();  // leaves the textures to the renderer, which frees all of them

  // The texture for drawing `sprite` covering pixelWidth × pixelHeight screen pixels.
  const Entry& Get(const Sprite& sprite, float pixelWidth, float pixelHeight);

  // The raster size (longer side, pixels) used for a sprite covering `longSide` pixels.
  static int Bucket(float longSide);
  static constexpr int kMaxRasterSize = 2048;

  uint64_t rasterisations() const { return rasterisations_; }
  size_t textureCount() const { return entries_.size(); }

 private:
  Renderer& renderer_;
  std::unordered_map<uint64_t, Entry> entries_;
  std::vector<uint32_t> scratch_;
  uint64_t rasterisations_ = 0;
};

}  // namespace engine
