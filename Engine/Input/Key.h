#pragma once
#include <string>
#include <string_view>

namespace engine {

// Physical keys, by position (an AZERTY "A" is still Key::A where a QWERTY A sits); independent
// of SDL so game code can name them.
// clang-format off
enum class Key {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Enter, Escape, Backspace, Tab,
  Comma, Period, Slash, Semicolon, Quote, Minus, Equals, LeftBracket, RightBracket, Backslash,
  Backquote,
  LeftArrow, RightArrow, UpArrow, DownArrow,
  Home, End, PageUp, PageDown, Insert, Delete,
  LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  AndroidBack,  // the system back button of a phone
  Count
};
// clang-format on

// The name a binding path uses for the key ("a", "escape", "comma", "1", "back" for AndroidBack).
std::string_view KeyControlName(Key key);
// Key by control name, ignoring case; Key::None when no key has that name.
Key KeyFromControlName(std::string_view name);
// What a player reads: "A", "Escape", "Comma", "1", "Left Arrow", "Back".
std::string_view KeyDisplayName(Key key);
// The key whose name is the single character `c` (letters of either case, digits); None else.
Key KeyFromCharacter(char16_t c);

}  // namespace engine
