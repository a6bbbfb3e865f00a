// The yardstick for the game's idle cost: the least an SDL program can do to keep a window
// alive, one textured quad drawn and presented per vertical sync (paced to 60 a second where the
// display gives no sync), through the same accelerated renderer the game asks for.
//   vsync_frame [SECONDS]     (default: until the window is closed)
#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 0.0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "vsync_frame: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = SDL_CreateWindow("vsync_frame", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "vsync_frame: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, 64, 64);
  static Uint32 pixels[64 * 64];
  for (int i = 0; i < 64 * 64; ++i) pixels[i] = ((i / 64 + i % 64) % 2) ? 0xF3E4CCFFu : 0x4A3B36FFu;
  SDL_UpdateTexture(texture, nullptr, pixels, 64 * 4);

  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 start = SDL_GetPerformanceCounter();
  for (bool running = true; running;) {
    const Uint64 frameStart = SDL_GetPerformanceCounter();
    SDL_Event event;
    while (SDL_PollEvent(&event))
      if (event.type == SDL_QUIT) running = false;
    SDL_SetRenderDrawColor(renderer, 237, 230, 214, 255);
    SDL_RenderClear(renderer);
    const SDL_Rect where{608, 328, 64, 64};
    SDL_RenderCopy(renderer, texture, nullptr, &where);
    SDL_RenderPresent(renderer);
    const double spent = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / static_cast<double>(frequency);
    if (spent < 1.0 / 60.0) SDL_Delay(static_cast<Uint32>((1.0 / 60.0 - spent) * 1000.0));
    if (seconds > 0 &&
        static_cast<double>(SDL_GetPerformanceCounter() - start) / static_cast<double>(frequency) >= seconds)
      running = false;
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
