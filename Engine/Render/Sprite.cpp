/*
 * Turns picture bytes into a sprite and, on request, into packed ARGB8888 pixels. Load and FromSvg
 * both hand their bytes to InitFromBytes, which keeps an SVG as source text plus a natural size,
 * but decodes any other picture to pixels at once. Rasterise later renders that source again for
 * each requested size, or copies the stored pixels. A sprite whose bytes were refused stays in
 * Format::Missing, so callers get an object to draw either way.
 */
#include "Engine/Render/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <glm/vec2.hpp>
#include <iterator>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace engine {
namespace {

// Ids start at 1 and go up by one per sprite. SpriteCache shifts them left 16 bits and puts the
// size bucket in the low bits of its key.
uint64_t NextId() {
  static uint64_t next = 0;
  return ++next;
}

// Copies a surface into tightly packed ARGB8888 pixels; takes ownership of `surface`.
bool TakePixels(SDL_Surface* surface, std::vector<uint32_t>& pixels, glm::ivec2* size = nullptr) {
  // Null is accepted so that a failed load can be passed straight in, as Rasterise does.
  if (!surface) return false;
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  // Also frees the original when conversion failed, since argb is then null and differs from it.
  // When no conversion was needed both names are one surface, freed once at the end.
  if (argb != surface) SDL_FreeSurface(surface);
  if (!argb) return false;
  if (size) *size = {argb->w, argb->h};
  SDL_LockSurface(argb);
  pixels.resize(size_t(argb->w) * argb->h);
  // Row by row, because pitch counts bytes and may include padding after the pixels. SpriteCache
  // relies on the packed result when it uploads with a pitch of width * 4.
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    std::copy_n(row, argb->w, pixels.data() + size_t(y) * argb->w);
  }
  SDL_UnlockSurface(argb);
  SDL_FreeSurface(argb);
  return true;
}

bool LooksLikeSvg(const std::string& bytes) {
  return bytes.find("<svg") != std::string::npos;
}

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// A whole number string as a finite float, or nothing.
std::optional<float> ReadNumber(std::string_view text) {
  float value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so the end check is what refuses
  // "12em". It also accepts "inf" and "nan", which the finite check drops.
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

// A width or height in pixels: a plain number or one ending in "px". Other units and
// percentages are left to the rasteriser.
std::optional<float> ReadPixelLength(std::string_view text) {
  // "24px" gives 24. A bare "px" is left whole and then fails as a number, as does "50%".
  if (text.size() > 2 && text.substr(text.size() - 2) == "px") text.remove_suffix(2);
  return ReadNumber(text);
}

// The width and height of "min-x min-y width height", separated by spaces or commas.
std::optional<glm::vec2> ReadViewBoxSize(std::string_view text) {
  std::array<float, 4> numbers{};
  size_t at = 0;
  for (float& number : numbers) {
    while (at < text.size() && (IsSpace(text[at]) || text[at] == ',')) ++at;
    size_t end = at;
    while (end < text.size() && !IsSpace(text[end]) && text[end] != ',') ++end;
    // With fewer than four numbers this slice is empty, which ReadNumber refuses.
    auto value = ReadNumber(text.substr(at, end - at));
    if (!value) return std::nullopt;
    number = *value;
    at = end;
  }
  while (at < text.size() && (IsSpace(text[at]) || text[at] == ',')) ++at;
  // Anything after the fourth number refuses the whole viewBox.
  if (at != text.size()) return std::nullopt;
  return glm::vec2(numbers[2], numbers[3]);
}

}  // namespace

Sprite::Sprite() : id_(NextId()) {}

std::optional<glm::vec2> Sprite::DeclaredSvgSize(std::string_view svg) {
  // Only a document with one svg element: a nested one (or one in a comment) would change
  // which attributes the rasteriser ends up using.
  const size_t root = svg.find("<svg");
  if (root == std::string_view::npos || svg.find("<svg", root + 1) != std::string_view::npos) return std::nullopt;
  size_t at = root + 4;
  // The name must end here, so a longer tag name that merely begins with "<svg" is not taken for
  // the root.
  if (at >= svg.size() || !(IsSpace(svg[at]) || svg[at] == '>' || svg[at] == '/')) return std::nullopt;

  std::optional<std::string_view> width, height, viewBox;
  for (;;) {
    while (at < svg.size() && IsSpace(svg[at])) ++at;
    if (at >= svg.size()) return std::nullopt;
    if (svg[at] == '>' || svg[at] == '/') break;
    const size_t nameStart = at;
    while (at < svg.size() && !IsSpace(svg[at]) && svg[at] != '=' && svg[at] != '>') ++at;
    const std::string_view name = svg.substr(nameStart, at - nameStart);
    while (at < svg.size() && IsSpace(svg[at])) ++at;
    if (at >= svg.size() || svg[at] != '=') return std::nullopt;
    ++at;
    while (at < svg.size() && IsSpace(svg[at])) ++at;
    if (at >= svg.size() || (svg[at] != '"' && svg[at] != '\'')) return std::nullopt;
    // Searching for the same quote character lets a value contain the other kind, or a '>',
    // without ending the tag early.
    const size_t close = svg.find(svg[at], at + 1);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view value = svg.substr(at + 1, close - at - 1);
    at = close + 1;
    if (name == "width")
      width = value;
    else if (name == "height")
      height = value;
    else if (name == "viewBox")
      viewBox = value;
  }

  std::optional<glm::vec2> box;
  // A malformed viewBox refuses the document even when width and height are both readable.
  if (viewBox && !(box = ReadViewBoxSize(*viewBox))) return std::nullopt;
  // Each side: its own attribute, else the viewBox's; a side given neither way is measured
  // from the shapes by the rasteriser.
  auto side = [&](const std::optional<std::string_view>& attribute, float fromBox) -> std::optional<float> {
    // An attribute that is present but unreadable, such as "100%", does not fall back to the
    // viewBox; the whole size is then left to the rasteriser. For example, width="50.2px" with
    // viewBox="0 0 24 32" and no height gives 51 × 32.
    std::optional<float> length = attribute ? ReadPixelLength(*attribute)
                                  : box     ? std::optional<float>(fromBox)
                                            : std::nullopt;
    // Beyond this the old rasterisation gives up on the surface; let it decide.
    if (!length || *length <= 0 || *length > 16384) return std::nullopt;
    return std::ceil(*length);
  };
  auto w = side(width, box ? box->x : 0);
  auto h = side(height, box ? box->y : 0);
  if (!w || !h) return std::nullopt;
  return glm::vec2(*w, *h);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& contentPath) {
  auto sprite = std::make_shared<Sprite>();
  sprite->SetName(contentPath);
  auto path = Paths::FindContent(contentPath);
  if (!path) {
    std::string roots;
    for (const auto& root : Paths::contentRoots()) roots += (roots.empty() ? "" : ", ") + root.string();
    Log::Error("Sprite: file not found in any content folder: " + contentPath + " (looked in " + roots + ")");
    return sprite;
  }
  std::ifstream in(*path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reading through the buffer iterators leaves the stream's flags alone, so this catches a file
  // that did not open. An empty file passes here and is refused by InitFromBytes.
  if (!in.good() && !in.eof()) {
    Log::Error("Sprite: cannot read " + path->string());
    return sprite;
  }
  if (!sprite->InitFromBytes(bytes))
    Log::Error("Sprite: not a picture that can be loaded (" + std::string(IMG_GetError()) + "): " + path->string());
  return sprite;
}

std::shared_ptr<Sprite> Sprite::FromSvg(std::string name, std::string svgText) {
  auto sprite = std::make_shared<Sprite>();
  sprite->SetName(name);
  if (!sprite->InitFromBytes(svgText))
    Log::Error("Sprite: not a picture that can be loaded (" + std::string(IMG_GetError()) + "): " + name);
  return sprite;
}

// format_ and naturalSize_ are written only after success, so a refused picture keeps the
// placeholder's state.
bool Sprite::InitFromBytes(const std::string& source) {
  if (LooksLikeSvg(source)) {
    // A declared size avoids rasterising during loading. It also means broken shapes go unnoticed
    // until Rasterise fails, with valid() already true.
    std::optional<glm::vec2> size = DeclaredSvgSize(source);
    if (!size) {
      // Only the rasteriser knows the size: rasterised once at its own size to learn it.
      SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
      SDL_Surface* natural = rw ? IMG_LoadSVG_RW(rw) : nullptr;
      if (rw) SDL_RWclose(rw);
      if (natural && natural->w > 0 && natural->h > 0) size = glm::vec2(float(natural->w), float(natural->h));
      if (natural) SDL_FreeSurface(natural);
      if (!size) return false;
    }
    naturalSize_ = *size;
    svg_ = source;
    format_ = Format::Svg;
    return true;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
  if (!rw) return false;
  // The 1 makes SDL_image close the stream, even on failure; the SVG loaders leave that to the
  // caller.
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (!surface) return false;
  // Read before TakePixels, which frees the surface.
  glm::vec2 size{float(surface->w), float(surface->h)};
  if (!TakePixels(surface, pixels_) || size.x <= 0 || size.y <= 0) return false;
  naturalSize_ = size;
  format_ = Format::Png;
  return true;
}

// `size` is the request on entry and the produced size on success; callers must size their texture
// from the latter.
bool Sprite::Rasterise(glm::ivec2& size, std::vector<uint32_t>& pixels) const {
  if (format_ == Format::Png) {
    // Raster pictures keep their resolution; the renderer scales them when drawing.
    size = {int(naturalSize_.x), int(naturalSize_.y)};
    pixels = pixels_;
    return true;
  }
  if (format_ != Format::Svg || size.x <= 0 || size.y <= 0) return false;
  SDL_RWops* rw = SDL_RWFromConstMem(svg_.data(), int(svg_.size()));
  SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, size.x, size.y) : nullptr;
  if (rw) SDL_RWclose(rw);
  // `size` changes only once there is a surface to read, so after a failure the log still shows
  // the requested size.
  if (!TakePixels(surface, pixels, &size)) {
    Log::Error("Sprite: cannot rasterise " + name() + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
    return false;
  }
  return true;
}

}  // namespace engine
