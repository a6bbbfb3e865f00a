/*
 * Turns binding paths into controls and into text for the player. Both directions cut the path
 * with Split, and device and control names are matched without regard to case. A path that names
 * nothing known gives a default InputControl, whose valid() is false, rather than an error.
 */
#include "Engine/Input/InputBinding.h"

#include <cctype>

#include "Engine/Reflection/ClassBuilder.h"

namespace engine {
namespace {
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // tolower is undefined for negative values, so each char goes through unsigned char first.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// "<Keyboard>/escape" → device "Keyboard", control "escape"; a path without a device part is
// all control.
void Split(std::string_view path, std::string_view& device, std::string_view& control) {
  // For "<Mouse>/leftButton" the '>' is at 6: device is "Mouse", control is "/leftButton" until
  // its slash is dropped below. Without a closing '>' the whole text stays the control and the
  // device is empty, which ParsePath rejects.
  device = {};
  control = path;
  if (!path.empty() && path.front() == '<') {
    const size_t close = path.find('>');
    if (close != std::string_view::npos) {
      device = path.substr(1, close - 1);
      control = path.substr(close + 1);
    }
  }
  if (!control.empty() && control.front() == '/') control.remove_prefix(1);
}

struct MouseName {
  MouseButton button;
  std::string_view control;
  std::string_view display;
};
constexpr MouseName kMouse[] = {
    {MouseButton::Left, "leftButton", "Left Button"},
    {MouseButton::Right, "rightButton", "Right Button"},
    {MouseButton::Middle, "middleButton", "Middle Button"},
};
}  // namespace

InputControl InputBinding::ParsePath(std::string_view path) {
  std::string_view device, control;
  Split(path, device, control);
  if (EqualsIgnoringCase(device, "Keyboard")) {
    Key key = KeyFromControlName(control);
    // The back key belongs to the phone, not to the keyboard.
    if (key != Key::None && key != Key::AndroidBack) return InputControl::Of(key);
  } else if (EqualsIgnoringCase(device, "Android")) {
    if (EqualsIgnoringCase(control, "back")) return InputControl::Of(Key::AndroidBack);
  } else if (EqualsIgnoringCase(device, "Mouse") || EqualsIgnoringCase(device, "Pointer")) {
    // An alias missing from kMouse, so it displays as "Left Button" too.
    if (EqualsIgnoringCase(control, "press")) return InputControl::Of(MouseButton::Left);
    for (const auto& m : kMouse)
      if (EqualsIgnoringCase(control, m.control)) return InputControl::Of(m.button);
  }
  return {};
}

std::string InputBinding::ToDisplayString(std::string_view path) {
  InputControl c = ParsePath(path);
  if (c.device == InputControl::Device::Keyboard) return std::string(KeyDisplayName(static_cast<Key>(c.code)));
  if (c.device == InputControl::Device::Mouse) {
    for (const auto& m : kMouse)
      if (m.button == static_cast<MouseButton>(c.code)) return std::string(m.display);
  }
  // A control we do not know: its own name, first letter raised.
  std::string_view device, control;
  // The fallback keeps unreadable bindings visible: "<Gamepad>/start" gives "Start", and an empty
  // control gives empty text.
  Split(path, device, control);
  std::string text(control);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

void InputBinding::Reflect(ClassBuilder<InputBinding>& b) {
  b.Field("path", &InputBinding::path);
}

}  // namespace engine

ENGINE_REGISTER(engine::InputBinding)
