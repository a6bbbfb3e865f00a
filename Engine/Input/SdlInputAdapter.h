#pragma once

// The one place that reads SDL's events for input. The SDL runner calls BeginInputFrame() once
// per frame before polling, then TranslateSdlEvent for every polled event (window events other
// than focus loss are the runner's).
union SDL_Event;

namespace engine {
void TranslateSdlEvent(const SDL_Event* event);
void BeginInputFrame();
}  // namespace engine
