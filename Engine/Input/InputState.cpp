/*
 * Records key, button, pointer and wheel events and answers what is held and what changed in the
 * current frame. Writers go through ForWriting, which stamps the data with the coming frame;
 * readers of per-frame data go through ForReading, which compares that stamp with
 * Time::frameCount. Held flags and the pointer position are read directly, since they outlive
 * frames. All of it sits in one State belonging to the current world.
 */
#include "Engine/Input/InputState.h"

#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"

namespace engine {
namespace {
constexpr size_t kKeys = static_cast<size_t>(Key::Count);
constexpr size_t kButtons = static_cast<size_t>(MouseButton::Count);

struct State {
  std::array<bool, kKeys> keyHeld{};
  std::array<bool, kKeys> keyDown{};
  std::array<bool, kKeys> keyUp{};
  std::array<bool, kButtons> buttonHeld{};
  std::array<bool, kButtons> buttonDown{};
  std::array<bool, kButtons> buttonUp{};
  glm::vec2 pointer{0.0f, 0.0f};
  glm::vec2 wheel{0.0f, 0.0f};
  std::vector<InputState::ButtonEvent> buttonEvents;
  std::vector<InputState::PointerEvent> pointerEvents;
  // The frame number (Time::frameCount) whose events the per-frame part holds.
  uint64_t frame = 0;
};

// The current world's: a new world starts with nothing held.
State& S() {
  return World::current().Service<State>();
}

// Held flags and the pointer are left alone on purpose: clearing them would lose a key that is
// still down.
void ClearFrame(State& s) {
  s.keyDown.fill(false);
  s.keyUp.fill(false);
  s.buttonDown.fill(false);
  s.buttonUp.fill(false);
  s.wheel = {0.0f, 0.0f};
  s.buttonEvents.clear();
  s.pointerEvents.clear();
}

// Before reading. Events waiting for the next frame are not this frame's, so reading between
// frames sees nothing new; a frame number further ahead than that was left by an older world.
const State& ForReading() {
  static const State kNothingThisFrame;
  State& s = S();
  const uint64_t now = Time::frameCount();
  // With frameCount at 10 an event is stamped 11. A read during 10 gets the empty state, and once
  // the count reaches 11 the same read sees the event.
  if (s.frame == now + 1) return kNothingThisFrame;
  if (s.frame != now) {
    ClearFrame(s);
    s.frame = now;
  }
  return s;
}

// Before writing: an event now belongs to the frame that runs next.
State& ForWriting() {
  State& s = S();
  const uint64_t next = Time::frameCount() + 1;
  // Only the first write for a frame clears; later ones find the stamp equal and add to it.
  // Without this check each event would wipe the one before.
  if (s.frame != next) {
    ClearFrame(s);
    s.frame = next;
  }
  return s;
}

// Both ends are excluded, so a key that passes is a usable array index; slot 0, for None, stays
// unused.
bool ValidKey(Key key) {
  return key > Key::None && key < Key::Count;
}
bool ValidButton(MouseButton b) {
  return static_cast<int>(b) >= 0 && static_cast<size_t>(b) < kButtons;
}
}  // namespace

void InputState::BeginFrame() {
  ForWriting();
}

void InputState::ReleaseAll() {
  // Releases go through the Simulate calls rather than clearing the flags, so the up flags and
  // event lists record them like ordinary releases.
  for (size_t k = 0; k < kKeys; ++k)
    if (S().keyHeld[k]) SimulateKey(static_cast<Key>(k), false);
  for (size_t b = 0; b < kButtons; ++b)
    if (S().buttonHeld[b]) SimulateMouseButton(static_cast<MouseButton>(b), false);
}

void InputState::SimulateKey(Key key, bool down) {
  if (!ValidKey(key)) return;
  State& s = ForWriting();
  const size_t k = static_cast<size_t>(key);
  // Repeats stop here, so the event list holds real changes only. A press and release within one
  // frame set both keyDown and keyUp, and the list keeps their order.
  if (s.keyHeld[k] == down) return;
  s.keyHeld[k] = down;
  (down ? s.keyDown : s.keyUp)[k] = true;
  s.buttonEvents.push_back({InputControl::Of(key), down});
}

void InputState::SimulateMouseButton(MouseButton button, bool down) {
  if (!ValidButton(button)) return;
  State& s = ForWriting();
  const size_t b = static_cast<size_t>(button);
  if (s.buttonHeld[b] == down) return;
  s.buttonHeld[b] = down;
  (down ? s.buttonDown : s.buttonUp)[b] = true;
  s.buttonEvents.push_back({InputControl::Of(button), down});
  using T = PointerEvent::Type;
  // The event takes the stored pointer, so a move must be injected before the press that happens
  // at the new place.
  s.pointerEvents.push_back({down ? T::Down : T::Up, button, s.pointer, {0.0f, 0.0f}});
}

void InputState::SimulatePointerMove(glm::vec2 position) {
  State& s = ForWriting();
  if (s.pointer == position) return;
  s.pointer = position;
  s.pointerEvents.push_back({PointerEvent::Type::Move, MouseButton::Left, position, {0.0f, 0.0f}});
}

void InputState::SimulateWheel(glm::vec2 delta) {
  State& s = ForWriting();
  // The sum and the events are both kept: deltas (0, 1) and (0, 2) give a wheelDelta of (0, 3) and
  // two Wheel events.
  s.wheel += delta;
  s.pointerEvents.push_back({PointerEvent::Type::Wheel, MouseButton::Left, s.pointer, delta});
}

bool InputState::GetKey(Key key) {
  // Reads the state directly, so a press shows here at once, while GetKeyDown reports it only when
  // the next frame runs.
  return ValidKey(key) && S().keyHeld[static_cast<size_t>(key)];
}
bool InputState::GetKeyDown(Key key) {
  return ValidKey(key) && ForReading().keyDown[static_cast<size_t>(key)];
}
bool InputState::GetKeyUp(Key key) {
  return ValidKey(key) && ForReading().keyUp[static_cast<size_t>(key)];
}
bool InputState::GetMouseButton(MouseButton button) {
  return ValidButton(button) && S().buttonHeld[static_cast<size_t>(button)];
}
bool InputState::GetMouseButtonDown(MouseButton button) {
  return ValidButton(button) && ForReading().buttonDown[static_cast<size_t>(button)];
}
bool InputState::GetMouseButtonUp(MouseButton button) {
  return ValidButton(button) && ForReading().buttonUp[static_cast<size_t>(button)];
}

bool InputState::IsPressed(InputControl control) {
  switch (control.device) {
    case InputControl::Device::Keyboard:
      return GetKey(static_cast<Key>(control.code));
    case InputControl::Device::Mouse:
      return GetMouseButton(static_cast<MouseButton>(control.code));
    default:
      return false;
  }
}

glm::vec2 InputState::pointerPosition() {
  return S().pointer;
}
glm::vec2 InputState::wheelDelta() {
  return ForReading().wheel;
}
// The reference is to a list that is cleared and refilled for later frames, so it must not be kept
// beyond this one.
const std::vector<InputState::ButtonEvent>& InputState::buttonEvents() {
  return ForReading().buttonEvents;
}
const std::vector<InputState::PointerEvent>& InputState::pointerEvents() {
  return ForReading().pointerEvents;
}

}  // namespace engine
