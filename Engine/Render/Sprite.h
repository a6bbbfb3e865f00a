#pragma once
#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Asset.h"

namespace engine {

// A picture from content: an SVG (rasterised by the renderer at the size it is drawn, see
// SpriteCache) or a PNG (used at its own resolution). Loading never fails outright: a missing
// or broken file logs an error and gives a sprite that draws as a magenta placeholder.
class Sprite : public Asset {
 public:
  enum class Format { Missing, Svg, Png };

  // `contentPath` is relative to a content root, e.g. "Art/cat_orange.svg".
  static std::shared_ptr<Sprite> Load(const std::string& contentPath);
  // An SVG held in memory (generated content, tests).
  static std::shared_ptr<Sprite> FromSvg(std::string name, std::string svgText);

  Format format() const { return format_; }
  bool valid() const { return format_ != Format::Missing; }
  // The SVG's width and height, or the PNG's pixel size; 100 × 100 for a placeholder.
  glm::vec2 naturalSize() const { return naturalSize_; }
  // Distinguishes sprites in caches (addresses can be reused, ids are not).
  uint64_t id() const { return id_; }

  // ARGB8888 pixels at about `size` into `pixels`; `size` becomes the size produced (a PNG
  // always gives its own). False (and an error logged) when it cannot be rasterised.
  bool Rasterise(glm::ivec2& size, std::vector<uint32_t>& pixels) const;

  // The size an SVG's root element declares (width and height in px or plain numbers, else
  // the viewBox's), rounded up as a rasterisation at its own size would be; nothing when the
  // root does not say it plainly, and the picture must be rasterised to learn it.
  static std::optional<glm::vec2> DeclaredSvgSize(std::string_view svg);

  Sprite();

 private:
  bool InitFromBytes(const std::string& source);

  Format format_ = Format::Missing;
  glm::vec2 naturalSize_{100, 100};
  uint64_t id_;
  std::string svg_;               // SVG source, rasterised again per size
  std::vector<uint32_t> pixels_;  // PNG pixels at natural size
};

}  // namespace engine
