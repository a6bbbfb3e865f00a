/*
 * Records what would have been drawn: BackendSubmit stores each batch with the clip in force and
 * keeps only the newest batch's vertices, while texture ids simply count up and hold no pixels.
 */
#include "Engine/Render/HeadlessRenderer.h"

namespace engine {

HeadlessRenderer::HeadlessRenderer(glm::ivec2 outputSize) : outputSize_(outputSize) {
  batches_.reserve(64);
}

HeadlessRenderer::~HeadlessRenderer() {
  DropCaches();
}

TextureId HeadlessRenderer::BackendCreateTexture(int, int) {
  ++liveTextures_;
  return nextTexture_++;
}

void HeadlessRenderer::BackendDestroyTexture(TextureId texture) {
  // Creating never counted kNoTexture, so destroying it must not lower the count.
  if (texture != kNoTexture) --liveTextures_;
}

void HeadlessRenderer::BackendSubmit(TextureId texture, const Vertex* vertices, int vertexCount, const int*, int) {
  batches_.push_back({texture, vertexCount, clipped_, clip_});
  lastVertices_.assign(vertices, vertices + vertexCount);
}

void HeadlessRenderer::BackendSetClip(const Rect* screenRect) {
  clipped_ = screenRect != nullptr;
  clip_ = screenRect ? *screenRect : Rect{};
}

}  // namespace engine
