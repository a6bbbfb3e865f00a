#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

// Draws through SDL_Renderer (accelerated where the platform has it, else software).
class SdlRenderer final : public Renderer {
 public:
  struct Options {
    bool accelerated = true;  // falls back to software when no accelerated renderer starts
    bool vsync = true;
  };

  // On a window made by the app's runner. Null, with the error logged, when
  // no renderer can be made for it.
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, Options options);
  static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window) { return ForWindow(window, Options{}); }
  // Software rendering into a surface; needs no display (tests, benchmarks, shots).
  // The surface must outlive the renderer.
  static std::unique_ptr<SdlRenderer> ForSurface(SDL_Surface* surface);

  ~SdlRenderer() override;

  glm::ivec2 outputSize() const override;
  SDL_Renderer* sdlRenderer() const { return renderer_; }

  // Writes what has been drawn this frame to a PNG file; call it before Present, since what
  // is on screen after presenting is undefined on some backends. False (logged) on failure.
  bool SaveScreenshot(const std::string& pngPath);

 protected:
  TextureId BackendCreateTexture(int width, int height) override;
  void BackendUpdateTexture(TextureId texture, int x, int y, int width, int height, const void* pixels,
                            int pitch) override;
  void BackendDestroyTexture(TextureId texture) override;
  void BackendSubmit(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void BackendSetClip(const Rect* screenRect) override;
  void BackendClear(Color color) override;
  void BackendPresent() override;

 private:
  explicit SdlRenderer(SDL_Renderer* renderer);
  SDL_Texture* Texture(TextureId texture) const;

  SDL_Renderer* renderer_;
  std::vector<SDL_Texture*> textures_;  // by TextureId - 1; null once destroyed
  std::vector<TextureId> freeIds_;
};

}  // namespace engine
