/*
 * Turns SDL key, mouse, wheel and touch events into InputState calls, one event at a time.
 * TranslateSdlEvent picks a case by event type; the helpers above it map scancodes and buttons to
 * the engine's own values and bring positions into renderer pixels. The only state kept here is
 * the finger that acts as the pointer, and it lives in the current world. The finger cases test
 * and change that state, so they depend on down, motion and up arriving in order.
 */
#include "Engine/Input/SdlInputAdapter.h"

#include <SDL.h>

#include <optional>

#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"

namespace engine {
namespace {

// The range checks rely on Key listing A to Z, Digit1 to Digit9 and F1 to F12 in SDL's order
// without gaps: scancode C is two past A, so it becomes Key::A + 2. Reordering those Key values
// would break the mapping without a compile error. A scancode with no entry gives Key::None, which
// the caller still passes on.
Key KeyOf(SDL_Scancode code) {
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  // SDL orders the digit row 1..9, 0.
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  switch (code) {
    case SDL_SCANCODE_0:
      return Key::Digit0;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Enter;
    // Both Enter keys give the same Key, so InputState cannot tell them apart.
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_COMMA:
      return Key::Comma;
    case SDL_SCANCODE_PERIOD:
      return Key::Period;
    case SDL_SCANCODE_SLASH:
      return Key::Slash;
    case SDL_SCANCODE_SEMICOLON:
      return Key::Semicolon;
    case SDL_SCANCODE_APOSTROPHE:
      return Key::Quote;
    case SDL_SCANCODE_MINUS:
      return Key::Minus;
    case SDL_SCANCODE_EQUALS:
      return Key::Equals;
    case SDL_SCANCODE_LEFTBRACKET:
      return Key::LeftBracket;
    case SDL_SCANCODE_RIGHTBRACKET:
      return Key::RightBracket;
    case SDL_SCANCODE_BACKSLASH:
      return Key::Backslash;
    case SDL_SCANCODE_GRAVE:
      return Key::Backquote;
    case SDL_SCANCODE_LEFT:
      return Key::LeftArrow;
    case SDL_SCANCODE_RIGHT:
      return Key::RightArrow;
    case SDL_SCANCODE_UP:
      return Key::UpArrow;
    case SDL_SCANCODE_DOWN:
      return Key::DownArrow;
    case SDL_SCANCODE_HOME:
      return Key::Home;
    case SDL_SCANCODE_END:
      return Key::End;
    case SDL_SCANCODE_PAGEUP:
      return Key::PageUp;
    case SDL_SCANCODE_PAGEDOWN:
      return Key::PageDown;
    case SDL_SCANCODE_INSERT:
      return Key::Insert;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_AC_BACK:
      return Key::AndroidBack;
    default:
      return Key::None;
  }
}

// Side buttons and other extras give nullopt, and the caller then drops the event before moving
// the pointer.
std::optional<MouseButton> ButtonOf(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

// Touch is the primary pointer: the first finger down drives the left button until it lifts;
// other fingers are ignored. SDL's own touch-to-mouse events are dropped, so a tap counts once.
// Held by the current world, like the rest of the input state.
struct PrimaryFinger {
  std::optional<SDL_FingerID> id;
};
// Returns a reference into the world's service, so assigning or resetting through it changes the
// stored finger. Empty means that no finger drives the pointer.
std::optional<SDL_FingerID>& Primary() {
  return World::current().Service<PrimaryFinger>().id;
}

// Falls back to the window under the mouse, then to the one with keyboard focus, so an event whose
// ID finds no window can still be scaled. The result may be nullptr, and both callers allow for
// that.
SDL_Window* WindowOf(Uint32 windowID) {
  SDL_Window* window = SDL_GetWindowFromID(windowID);
  if (!window) window = SDL_GetMouseFocus();
  if (!window) window = SDL_GetKeyboardFocus();
  return window;
}

// The screen is measured in the renderer's pixels (a high-DPI window has more of them than
// window points), and so is the pointer.
glm::vec2 PixelsPerPoint(SDL_Window* window) {
  int w = 0, h = 0, pw = 0, ph = 0;
  if (!window) return {1.0f, 1.0f};
  SDL_GetWindowSize(window, &w, &h);
  SDL_Renderer* renderer = SDL_GetRenderer(window);
  // Without a usable size the scale is 1 and positions stay in window points. Testing w and h here
  // also keeps the divisions below from dividing by zero.
  if (!renderer || w <= 0 || h <= 0 || SDL_GetRendererOutputSize(renderer, &pw, &ph) != 0) return {1.0f, 1.0f};
  // A window of 800 by 600 points with an output of 1600 by 1200 pixels gives {2, 2}.
  return {static_cast<float>(pw) / w, static_cast<float>(ph) / h};
}

glm::vec2 MousePosition(Uint32 windowID, int x, int y) {
  return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * PixelsPerPoint(WindowOf(windowID));
}

// SDL gives finger positions as fractions of the window, so they become points first and pixels
// second. In an 800 by 600 window at scale 2, (0.5, 0.25) becomes (400, 150) and then (800, 300).
// Without a window the size stays 1 by 1 and the fraction passes through unchanged.
glm::vec2 FingerPosition(const SDL_TouchFingerEvent& e) {
  SDL_Window* window = WindowOf(e.windowID);
  int w = 1, h = 1;
  if (window) SDL_GetWindowSize(window, &w, &h);
  return glm::vec2(e.x * static_cast<float>(w), e.y * static_cast<float>(h)) * PixelsPerPoint(window);
}

}  // namespace

void BeginInputFrame() {
  InputState::BeginFrame();
}

void TranslateSdlEvent(const SDL_Event* event) {
  if (!event) return;
  const SDL_Event& e = *event;
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (e.key.repeat) return;  // a held key types once
      // The scancode names the physical key, so a binding keeps its place on the keyboard whatever
      // the layout.
      InputState::SimulateKey(KeyOf(e.key.keysym.scancode), e.type == SDL_KEYDOWN);
      return;

    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      InputState::SimulatePointerMove(MousePosition(e.motion.windowID, e.motion.x, e.motion.y));
      return;

    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      if (e.button.which == SDL_TOUCH_MOUSEID) return;
      auto button = ButtonOf(e.button.button);
      if (!button) return;
      // SimulateMouseButton takes no position, so the pointer is moved to the event's own place
      // before the button changes.
      InputState::SimulatePointerMove(MousePosition(e.button.windowID, e.button.x, e.button.y));
      InputState::SimulateMouseButton(*button, e.type == SDL_MOUSEBUTTONDOWN);
      return;
    }

    case SDL_MOUSEWHEEL: {
      if (e.wheel.which == SDL_TOUCH_MOUSEID) return;
      // Flipped scrolling reports both axes reversed, and the sign turns them back: a flipped
      // preciseY of 1.5 is passed on as -1.5.
      float sign = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      InputState::SimulateWheel({e.wheel.preciseX * sign, e.wheel.preciseY * sign});
      return;
    }

    case SDL_FINGERDOWN:
      // A finger that lands while another is held stays ignored for its whole touch, even after
      // the first one lifts, because its motion and lift will not match the stored ID.
      if (Primary()) return;
      Primary() = e.tfinger.fingerId;
      InputState::SimulatePointerMove(FingerPosition(e.tfinger));
      InputState::SimulateMouseButton(MouseButton::Left, true);
      return;

    case SDL_FINGERMOTION:
      // An empty optional differs from every ID, so this also returns when no finger is held.
      if (Primary() != e.tfinger.fingerId) return;
      InputState::SimulatePointerMove(FingerPosition(e.tfinger));
      return;

    case SDL_FINGERUP:
      if (Primary() != e.tfinger.fingerId) return;
      Primary().reset();
      InputState::SimulatePointerMove(FingerPosition(e.tfinger));
      InputState::SimulateMouseButton(MouseButton::Left, false);
      return;

    case SDL_WINDOWEVENT:
      // Keys released while another window has focus never reach us: let go of them now.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputState::ReleaseAll();
      return;

    default:
      return;
  }
}

}  // namespace engine
