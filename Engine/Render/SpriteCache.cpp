#include "Engine/Render/SpriteCache.h"

#include <algorithm>
#include <cmath>

#include "Engine/Render/Renderer.h"
#include "Engine/Render/Sprite.h"

namespace engine {

SpriteCache::SpriteCache(Renderer& renderer) : renderer_(renderer) {}
SpriteCache::~SpriteCache() = default;

int SpriteCache::Bucket(float longSide) {
  // Finer steps for small sizes, where a few pixels show; coarser ones for big pictures,
  // where linear filtering hides a slight downscale.
  int px = std::max(1, int(std::ceil(longSide)));
  int step = px <= 64 ? 8 : px <= 256 ? 16 : px <= 512 ? 32 : px <= 1024 ? 64 : 128;
  return std::min(kMaxRasterSize, (px + step - 1) / step * step);
}

const SpriteCache::Entry& SpriteCache::Get(const Sprite& sprite, float pixelWidth, float pixelHeight) {
  const glm::vec2 natural = sprite.naturalSize();
  const bool svg = sprite.format() == Sprite::Format::Svg;
  int bucket = 0;
  if (svg) {
    // The picture keeps its own proportions; the bucket follows whichever side needs more
    // pixels when the drawn rectangle stretches it.
    float k = std::max(std::abs(pixelWidth) / natural.x, std::abs(pixelHeight) / natural.y);
    bucket = Bucket(k * std::max(natural.x, natural.y));
  }
  const uint64_t key = (sprite.id() << 16) | uint64_t(bucket);
  if (auto it = entries_.find(key); it != entries_.end()) return it->second;

  Entry entry;
  if (sprite.valid()) {
    glm::ivec2 size{0, 0};
    if (svg) {
      float scale = float(bucket) / std::max(natural.x, natural.y);
      size = {std::max(1, int(std::lround(natural.x * scale))), std::max(1, int(std::lround(natural.y * scale)))};
    }
    ++rasterisations_;
    if (sprite.Rasterise(size, scratch_)) {
      entry.texture = renderer_.CreateTexture(size.x, size.y);
      renderer_.UpdateTexture(entry.texture, 0, 0, size.x, size.y, scratch_.data(), size.x * 4);
      entry.width = size.x;
      entry.height = size.y;
    }
  }
  return entries_.emplace(key, entry).first->second;
}

}  // namespace engine
