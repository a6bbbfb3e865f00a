#pragma once
namespace engine {

class World;

// A screen without a display: the world's Display draws through SDL's software renderer into
// a surface in memory, so a headless run can produce real pixels (screenshots). The surface
// lives as long as this object, which takes the renderer back from the Display when it goes.
class SoftwareScreen {
 public:
  SoftwareScreen(World& world, int width, int height);
  ~SoftwareScreen();
  SoftwareScreen(const SoftwareScreen&) = delete;
  SoftwareScreen& operator=(const SoftwareScreen&) = delete;

  bool valid() const { return surface_ != nullptr; }

 private:
  World& world_;
  void* surface_ = nullptr;  // SDL_Surface*
};

}  // namespace engine
