#pragma once
#include <cstdint>

namespace engine {

// A texture of one renderer, handed out by Renderer::CreateTexture. 0 means "no texture":
// geometry drawn with it is untextured (solid vertex colour).
using TextureId = uint32_t;
inline constexpr TextureId kNoTexture = 0;

}  // namespace engine
