#pragma once
#include <cstddef>
#include <cstdint>

namespace engine {

// One frame (World::Step), in order:
//   Input       the frame's events have been pumped; starts run after it
//   fixed steps FixedUpdate, 0.02 s each, from frame times clamped to World::kMaximumDeltaTime
//   Update
//   Tween
//   LateUpdate
//   Animation
//   Render      the frame is drawn, back to front
//   Present     the drawn frame is shown
//   EndOfFrame  its hooks, then the objects destroyed during the frame are freed
enum class FrameStage : uint8_t { Input, Tween, Animation, Render, Present, EndOfFrame };

// The places a world hook can take, in the order a frame runs them. Each belongs to one stage;
// the hooks of one place run in the order they were added. A hook keeps its place however late
// its system is made or re-enabled.
enum class FrameSlot : uint8_t {
  PlayerInput,    // Input: the frame's key and button events become input actions
  PointerEvents,  // Input: the UI's layout, then pointer, scroll and key events to the UI
  AudioClock,     // Input: the sound output advances by the frame's time
  Tweens,         // Tween: tweens advance; their completions run here
  Skeletons,      // Animation: skeletons advance
  Animators,      // Animation: animators advance
  BeginDraw,      // Render: the display begins the frame and clears it
  DrawUI,         // Render: the canvases draw into it
  PresentFrame,   // Present: a waiting capture, then the frame is shown
  SceneLoads,     // EndOfFrame: a scene loaded in the background becomes the active one
};
inline constexpr size_t kFrameSlotCount = static_cast<size_t>(FrameSlot::SceneLoads) + 1;

constexpr FrameStage StageOf(FrameSlot slot) {
  switch (slot) {
    case FrameSlot::PlayerInput:
    case FrameSlot::PointerEvents:
    case FrameSlot::AudioClock:
      return FrameStage::Input;
    case FrameSlot::Tweens:
      return FrameStage::Tween;
    case FrameSlot::Skeletons:
    case FrameSlot::Animators:
      return FrameStage::Animation;
    case FrameSlot::BeginDraw:
    case FrameSlot::DrawUI:
      return FrameStage::Render;
    case FrameSlot::PresentFrame:
      return FrameStage::Present;
    case FrameSlot::SceneLoads:
      return FrameStage::EndOfFrame;
  }
  return FrameStage::EndOfFrame;
}

}  // namespace engine
