#pragma once

// The one place that reads SDL's events for input. The SDL runner calls BeginInputFrame() once
// per frame before polling, then TranslateSdlEvent for every polled event (window events other
// than focus loss are the runner's). void* keeps SDL out of this header.
namespace engine {
void TranslateSdlEvent(const void* sdlEvent);
void BeginInputFrame();
}  // namespace engine
