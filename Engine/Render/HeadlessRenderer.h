#pragma once
#include <vector>

#include "Engine/Render/Renderer.h"

namespace engine {

// A renderer without pixels for tests, benchmarks of the game loop and headless runs. It does
// everything the SDL backend does (batching, clipping, sprite and glyph caches, layout with
// real font metrics) except keep texture contents; what it was asked to draw is counted in
// the stats and the last frame's batches can be inspected.
class HeadlessRenderer final : public Renderer {
 public:
  struct Batch {
    TextureId texture;
    int vertexCount;
    bool clipped;
    Rect clip;
  };

  explicit HeadlessRenderer(glm::ivec2 outputSize = {1280, 720});
  ~HeadlessRenderer() override;

  glm::ivec2 outputSize() const override { return outputSize_; }
  void SetOutputSize(glm::ivec2 size) { outputSize_ = size; }

  // Batches submitted since the last Clear, and the vertices of the last of them.
  const std::vector<Batch>& batches() const { return batches_; }
  const std::vector<Vertex>& lastBatchVertices() const { return lastVertices_; }
  int liveTextures() const { return liveTextures_; }
  uint64_t presents() const { return presents_; }

 protected:
  TextureId BackendCreateTexture(int width, int height) override;
  void BackendUpdateTexture(TextureId, int, int, int, int, const void*, int) override {}
  void BackendDestroyTexture(TextureId texture) override;
  void BackendSubmit(TextureId texture, const Vertex* vertices, int vertexCount, const int* indices,
                     int indexCount) override;
  void BackendSetClip(const Rect* screenRect) override;
  void BackendClear(Color) override { batches_.clear(); }
  void BackendPresent() override { ++presents_; }

 private:
  glm::ivec2 outputSize_;
  TextureId nextTexture_ = 1;
  int liveTextures_ = 0;
  std::vector<Batch> batches_;
  std::vector<Vertex> lastVertices_;
  bool clipped_ = false;
  Rect clip_;
  uint64_t presents_ = 0;
};

}  // namespace engine
