/*
 * Translates between Key values, the names used in binding paths, the names shown to players, and
 * characters. One table serves the three name lookups, each a linear search, so the order of its
 * rows does not matter. KeyFromCharacter skips the table and computes from the order of the Key
 * enum instead. Unknown input yields an empty name or Key::None, never an error.
 */
#include "Engine/Input/Key.h"

#include <array>
#include <cctype>

namespace engine {
namespace {
// The views point at string literals, which live as long as the program, so the lookups can return
// them without copying.
struct KeyNames {
  Key key;
  std::string_view control;
  std::string_view display;
};
// A new Key needs a row here. Control names must differ even when case is ignored, because
// KeyFromControlName returns the first match.
constexpr KeyNames kKeys[] = {
    {Key::A, "a", "A"},
    {Key::B, "b", "B"},
    {Key::C, "c", "C"},
    {Key::D, "d", "D"},
    {Key::E, "e", "E"},
    {Key::F, "f", "F"},
    {Key::G, "g", "G"},
    {Key::H, "h", "H"},
    {Key::I, "i", "I"},
    {Key::J, "j", "J"},
    {Key::K, "k", "K"},
    {Key::L, "l", "L"},
    {Key::M, "m", "M"},
    {Key::N, "n", "N"},
    {Key::O, "o", "O"},
    {Key::P, "p", "P"},
    {Key::Q, "q", "Q"},
    {Key::R, "r", "R"},
    {Key::S, "s", "S"},
    {Key::T, "t", "T"},
    {Key::U, "u", "U"},
    {Key::V, "v", "V"},
    {Key::W, "w", "W"},
    {Key::X, "x", "X"},
    {Key::Y, "y", "Y"},
    {Key::Z, "z", "Z"},
    {Key::Digit0, "0", "0"},
    {Key::Digit1, "1", "1"},
    {Key::Digit2, "2", "2"},
    {Key::Digit3, "3", "3"},
    {Key::Digit4, "4", "4"},
    {Key::Digit5, "5", "5"},
    {Key::Digit6, "6", "6"},
    {Key::Digit7, "7", "7"},
    {Key::Digit8, "8", "8"},
    {Key::Digit9, "9", "9"},
    {Key::Space, "space", "Space"},
    {Key::Enter, "enter", "Enter"},
    {Key::Escape, "escape", "Escape"},
    {Key::Backspace, "backspace", "Backspace"},
    {Key::Tab, "tab", "Tab"},
    {Key::Comma, "comma", "Comma"},
    {Key::Period, "period", "Period"},
    {Key::Slash, "slash", "Slash"},
    {Key::Semicolon, "semicolon", "Semicolon"},
    {Key::Quote, "quote", "Quote"},
    {Key::Minus, "minus", "Minus"},
    {Key::Equals, "equals", "Equals"},
    {Key::LeftBracket, "leftBracket", "Left Bracket"},
    {Key::RightBracket, "rightBracket", "Right Bracket"},
    {Key::Backslash, "backslash", "Backslash"},
    {Key::Backquote, "backquote", "Backquote"},
    {Key::LeftArrow, "leftArrow", "Left Arrow"},
    {Key::RightArrow, "rightArrow", "Right Arrow"},
    {Key::UpArrow, "upArrow", "Up Arrow"},
    {Key::DownArrow, "downArrow", "Down Arrow"},
    {Key::Home, "home", "Home"},
    {Key::End, "end", "End"},
    {Key::PageUp, "pageUp", "Page Up"},
    {Key::PageDown, "pageDown", "Page Down"},
    {Key::Insert, "insert", "Insert"},
    {Key::Delete, "delete", "Delete"},
    {Key::LeftShift, "leftShift", "Left Shift"},
    {Key::RightShift, "rightShift", "Right Shift"},
    {Key::LeftCtrl, "leftCtrl", "Left Control"},
    {Key::RightCtrl, "rightCtrl", "Right Control"},
    {Key::LeftAlt, "leftAlt", "Left Alt"},
    {Key::RightAlt, "rightAlt", "Right Alt"},
    {Key::F1, "f1", "F1"},
    {Key::F2, "f2", "F2"},
    {Key::F3, "f3", "F3"},
    {Key::F4, "f4", "F4"},
    {Key::F5, "f5", "F5"},
    {Key::F6, "f6", "F6"},
    {Key::F7, "f7", "F7"},
    {Key::F8, "f8", "F8"},
    {Key::F9, "f9", "F9"},
    {Key::F10, "f10", "F10"},
    {Key::F11, "f11", "F11"},
    {Key::F12, "f12", "F12"},
    {Key::AndroidBack, "back", "Back"},
};
// None is 0 and has no row, so Count - 1 rows are expected. This compares numbers only: a key
// listed twice while another is absent would still pass.
static_assert(std::size(kKeys) == static_cast<size_t>(Key::Count) - 1, "every key has names");

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

// None and Count have no row and give an empty view.
std::string_view KeyControlName(Key key) {
  for (const auto& k : kKeys)
    if (k.key == key) return k.control;
  return "";
}

// "LEFTSHIFT" and "leftShift" both find Key::LeftShift. "back" finds AndroidBack whatever device
// the path named, so InputBinding::ParsePath filters that key out for the keyboard.
Key KeyFromControlName(std::string_view name) {
  for (const auto& k : kKeys)
    if (EqualsIgnoringCase(k.control, name)) return k.key;
  return Key::None;
}

std::string_view KeyDisplayName(Key key) {
  for (const auto& k : kKeys)
    if (k.key == key) return k.display;
  return "";
}

// Relies on A to Z and Digit0 to Digit9 being consecutive in Key; inserting a value among them
// would shift the results. For 'd' the offset is 3, and Key::A is 1, so the result is 4, Key::D.
// An accented letter or punctuation falls outside the three ranges and gives None.
Key KeyFromCharacter(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<Key>(static_cast<int>(Key::A) + (c - u'A'));
  if (c >= u'a' && c <= u'z') return static_cast<Key>(static_cast<int>(Key::A) + (c - u'a'));
  if (c >= u'0' && c <= u'9') return static_cast<Key>(static_cast<int>(Key::Digit0) + (c - u'0'));
  return Key::None;
}

}  // namespace engine
