/*
 * Implements the backend hooks on an SDL_Renderer, which this class owns and destroys; the window
 * or surface given to the factories is not freed here. Texture ids are one-based positions in
 * textures_, and ids of destroyed textures are handed out again. Batches arrive through
 * BackendSubmit in drawing order and reach the target under the clip last set by BackendSetClip.
 */
#include "Engine/Render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cmath>
#include <cstddef>

#include "Engine/Core/Log.h"

namespace engine {

// BackendSubmit casts the vertex array to SDL_Vertex without converting it, so a change to either
// layout has to stop the build here.
static_assert(sizeof(Renderer::Vertex) == sizeof(SDL_Vertex));
static_assert(offsetof(Renderer::Vertex, x) == offsetof(SDL_Vertex, position));
static_assert(offsetof(Renderer::Vertex, r) == offsetof(SDL_Vertex, color));
static_assert(offsetof(Renderer::Vertex, u) == offsetof(SDL_Vertex, tex_coord));

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, Options options) {
  Uint32 flags = options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
  SDL_Renderer* renderer = nullptr;
  if (options.accelerated) renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
  // Reached both when acceleration was not asked for and when it failed; only the failure is
  // logged.
  if (!renderer) {
    if (options.accelerated)
      Log::Info(std::string("SdlRenderer: no accelerated renderer (") + SDL_GetError() + "), drawing in software");
    renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    Log::Error(std::string("SdlRenderer: cannot create a renderer: ") + SDL_GetError());
    return nullptr;
  }
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) == 0) Log::Info(std::string("SdlRenderer: using ") + info.name);
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer));
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForSurface(SDL_Surface* surface) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (!renderer) {
    Log::Error(std::string("SdlRenderer: cannot create a software renderer: ") + SDL_GetError());
    return nullptr;
  }
  return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer));
}

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
  // Quads without a texture blend by the renderer's mode, while textured ones use the mode set in
  // BackendCreateTexture. Both are needed for alpha to work everywhere.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlRenderer::~SdlRenderer() {
  // Has to run while renderer_ is alive, since it flushes pending quads and frees textures through
  // the hooks. The loop then destroys what the caches left behind, such as the atlas pages.
  DropCaches();
  for (SDL_Texture* t : textures_)
    if (t) SDL_DestroyTexture(t);
  SDL_DestroyRenderer(renderer_);
}

glm::ivec2 SdlRenderer::outputSize() const {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  return {w, h};
}

SDL_Texture* SdlRenderer::Texture(TextureId texture) const {
  // Id 1 is slot 0, so the largest valid id equals the size. A null result makes BackendSubmit
  // draw with vertex colours alone.
  if (texture == kNoTexture || texture > textures_.size()) return nullptr;
  return textures_[texture - 1];
}

TextureId SdlRenderer::BackendCreateTexture(int width, int height) {
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) {
    Log::Error(std::string("SdlRenderer: cannot create a texture: ") + SDL_GetError());
    return kNoTexture;
  }
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  // Reusing ids keeps textures_ from growing as textures come and go. After id 2 is destroyed, the
  // next texture goes into slot 1 and is again id 2.
  if (!freeIds_.empty()) {
    TextureId id = freeIds_.back();
    freeIds_.pop_back();
    textures_[id - 1] = texture;
    return id;
  }
  textures_.push_back(texture);
  return TextureId(textures_.size());
}

void SdlRenderer::BackendUpdateTexture(TextureId texture, int x, int y, int width, int height, const void* pixels,
                                       int pitch) {
  auto* t = Texture(texture);
  if (!t) return;
  SDL_Rect area{x, y, width, height};
  if (SDL_UpdateTexture(t, &area, pixels, pitch) != 0)
    Log::Error(std::string("SdlRenderer: texture upload failed: ") + SDL_GetError());
}

void SdlRenderer::BackendDestroyTexture(TextureId texture) {
  if (auto* t = Texture(texture)) {
    SDL_DestroyTexture(t);
    textures_[texture - 1] = nullptr;
    freeIds_.push_back(texture);
  }
}

void SdlRenderer::BackendSubmit(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                                int indexCount) {
  SDL_RenderGeometry(renderer_, Texture(texture), reinterpret_cast<const SDL_Vertex*>(vertices), vertexCount, indices,
                     indexCount);
}

void SdlRenderer::BackendSetClip(const Rect* r) {
  if (!r) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  // SDL treats an empty clip rectangle as "no clipping"; a 0-sized clip must hide everything.
  int x = int(std::floor(r->x)), y = int(std::floor(r->y));
  // Rounds outward so that partly covered pixels stay visible: x 10.4 with width 20.2 ends at 30.6
  // and becomes x 10, width 21.
  SDL_Rect rect{x, y, int(std::ceil(r->right())) - x, int(std::ceil(r->bottom())) - y};
  if (rect.w <= 0 || rect.h <= 0) rect = {-2, -2, 1, 1};
  SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlRenderer::BackendClear(Color c) {
  SDL_SetRenderDrawColor(renderer_, Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a));
  SDL_RenderClear(renderer_);
}

bool SdlRenderer::SaveScreenshot(const std::string& pngPath) {
  // Quads still pending would be absent from the picture. Call this before Present, because SDL
  // leaves the back buffer's contents undefined afterwards.
  Flush();
  const glm::ivec2 size = outputSize();
  SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
  // The chain stops at the first step that fails, so SDL_GetError below describes that step.
  bool ok = shot &&
            SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0 &&
            IMG_SavePNG(shot, pngPath.c_str()) == 0;
  if (!ok) Log::Error("SdlRenderer: cannot save a screenshot to " + pngPath + ": " + SDL_GetError());
  if (shot) SDL_FreeSurface(shot);
  return ok;
}

void SdlRenderer::BackendPresent() {
  SDL_RenderPresent(renderer_);
}

}  // namespace engine
