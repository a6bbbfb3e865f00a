/*
 * Ties the renderer to the world's frame: one hook begins and clears it, the other runs a waiting
 * capture and presents. Both ask frameRenderer again each time, so a changed renderer or drawing
 * flag takes effect without new hooks.
 */
#include "Engine/Render/Display.h"

#include <utility>

#include "Engine/Core/World.h"
#include "Engine/Render/Renderer.h"

namespace engine {

Display::Display() {
  World& world = World::current();
  beginHook_ = world.AddHook(FrameSlot::BeginDraw, {this, [this] {
                                                      Renderer* renderer = frameRenderer();
                                                      if (!renderer) return;
                                                      renderer->BeginFrame();
                                                      renderer->Clear(Color{0.93f, 0.90f, 0.84f, 1.0f});
                                                    }});
  presentHook_ = world.AddHook(FrameSlot::PresentFrame, {this, [this] {
                                                           Renderer* renderer = frameRenderer();
                                                           if (!renderer) return;
                                                           // capture_ is emptied before the call, so a capture
                                                           // that requests another one does not have its
                                                           // request wiped.
                                                           if (capture_) std::exchange(capture_, nullptr)(*renderer);
                                                           renderer->Present();
                                                         }});
}

// Defined here, where Renderer is complete and unique_ptr can delete it.
Display::~Display() = default;

void Display::SetRenderer(std::unique_ptr<Renderer> renderer) {
  renderer_ = std::move(renderer);
}

}  // namespace engine
