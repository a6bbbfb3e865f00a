#include "Engine/Platform/MessageScreen.h"

#include <SDL.h>

#include <algorithm>

#include "Engine/Platform/QuitSignals.h"
#include "Engine/Render/Affine2D.h"
#include "Engine/Render/Renderer.h"
#include "Engine/Render/TextLayout.h"

namespace engine {
namespace {

// The menus' paper and ink.
constexpr Color kPaper{0.93f, 0.90f, 0.84f, 1.0f};
constexpr Color kInk{0.24f, 0.20f, 0.25f, 1.0f};
constexpr Color kFaint{0.45f, 0.40f, 0.42f, 1.0f};
constexpr float kReferenceHeight = 720.0f;

TextParams Params(float width, float fontSize, Color color) {
  TextParams params;
  params.fontSize = fontSize;
  params.width = width;
  params.wrap = true;
  params.rich = false;  // a path may hold anything that looks like a tag
  params.align = HAlign::Center;
  params.color = color;
  params.lineSpacing = 1.25f;
  return params;
}

}  // namespace

void MessageScreen::Draw(Renderer& renderer, std::string_view message) {
  renderer.BeginFrame();
  renderer.Clear(kPaper);
  const glm::ivec2 size = renderer.outputSize();
  const float scale = std::max(static_cast<float>(size.y) / kReferenceHeight, 0.5f);
  const float width = static_cast<float>(size.x) * 0.8f;
  TextLayout body, hint;
  body.Update(renderer.glyphs(), message, Params(width, 30.0f * scale, kInk));
  hint.Update(renderer.glyphs(), kHowToClose, Params(width, 22.0f * scale, kFaint));
  const float gap = 40.0f * scale;
  const float height = body.preferredHeight() + gap + hint.preferredHeight();
  const float left = (static_cast<float>(size.x) - width) / 2.0f;
  const float top = std::max((static_cast<float>(size.y) - height) / 2.0f, 0.0f);
  renderer.DrawText(body, Affine2D::Translation(left, top));
  renderer.DrawText(hint, Affine2D::Translation(left, top + body.preferredHeight() + gap));
  // Handed to the backend now, so the pixels are there when Draw returns (a screenshot).
  renderer.Flush();
}

void MessageScreen::ShowUntilDismissed(Renderer& renderer, std::string_view message) {
  for (;;) {
    Draw(renderer, message);
    renderer.Present();
    SDL_Event event;
    // Drawn again now and then: the window may have been uncovered or resized.
    if (SDL_WaitEventTimeout(&event, 250)) {
      do {
        switch (event.type) {
          case SDL_QUIT:
          case SDL_MOUSEBUTTONDOWN:
          case SDL_FINGERDOWN:
            return;
          case SDL_KEYDOWN:
            if (!event.key.repeat) return;
            break;
          default:
            break;
        }
      } while (SDL_PollEvent(&event));
    }
    if (QuitSignals::Take() != 0) return;
  }
}

}  // namespace engine
