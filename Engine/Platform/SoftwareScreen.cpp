/*
 * Gives the world's Display a renderer that draws into a memory surface, and sets the world's
 * screen size to match. If either the surface or the renderer cannot be made, surface_ stays null
 * and the Display is left as it was.
 */
#include "Engine/Platform/SoftwareScreen.h"

#include <SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Render/Display.h"
#include "Engine/Render/SdlRenderer.h"

namespace engine {

SoftwareScreen::SoftwareScreen(World& world, int width, int height) : world_(world) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log::Error(std::string("cannot make a screen in memory: ") + SDL_GetError());
    return;
  }
  auto renderer = SdlRenderer::ForSurface(surface);
  if (!renderer) {
    // surface_ is not set yet, so the destructor would not free this one.
    SDL_FreeSurface(surface);
    return;
  }
  surface_ = surface;
  world_.SetScreenSize(width, height);
  world_.Service<Display>().SetRenderer(std::move(renderer));
}

SoftwareScreen::~SoftwareScreen() {
  if (!surface_) return;
  // The renderer targets the surface and must go before it is freed.
  if (World::exists()) World::current().Service<Display>().SetRenderer(nullptr);
  SDL_FreeSurface(static_cast<SDL_Surface*>(surface_));
}

}  // namespace engine
