#include "Engine/Render/Sprite.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <fstream>
#include <glm/vec2.hpp>
#include <iterator>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"

namespace engine {
namespace {

uint64_t NextId() {
  static uint64_t next = 0;
  return ++next;
}

// Copies a surface into tightly packed ARGB8888 pixels; takes ownership of `surface`.
bool TakePixels(SDL_Surface* surface, std::vector<uint32_t>& pixels, glm::ivec2* size = nullptr) {
  if (!surface) return false;
  SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? surface
                          : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb != surface) SDL_FreeSurface(surface);
  if (!argb) return false;
  if (size) *size = {argb->w, argb->h};
  SDL_LockSurface(argb);
  pixels.resize(size_t(argb->w) * argb->h);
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

}  // namespace

Sprite::Sprite() : id_(NextId()) {}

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

bool Sprite::InitFromBytes(const std::string& source) {
  SDL_RWops* rw = SDL_RWFromConstMem(source.data(), int(source.size()));
  if (!rw) return false;
  if (LooksLikeSvg(source)) {
    // Rasterised once at its own size only to learn that size.
    SDL_Surface* natural = IMG_LoadSVG_RW(rw);
    SDL_RWclose(rw);
    if (!natural || natural->w <= 0 || natural->h <= 0) {
      if (natural) SDL_FreeSurface(natural);
      return false;
    }
    naturalSize_ = {float(natural->w), float(natural->h)};
    SDL_FreeSurface(natural);
    svg_ = source;
    format_ = Format::Svg;
    return true;
  }
  SDL_Surface* surface = IMG_Load_RW(rw, 1);
  if (!surface) return false;
  glm::vec2 size{float(surface->w), float(surface->h)};
  if (!TakePixels(surface, pixels_) || size.x <= 0 || size.y <= 0) return false;
  naturalSize_ = size;
  format_ = Format::Png;
  return true;
}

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
  if (!TakePixels(surface, pixels, &size)) {
    Log::Error("Sprite: cannot rasterise " + name() + " at " + std::to_string(size.x) + "x" + std::to_string(size.y));
    return false;
  }
  return true;
}

}  // namespace engine
