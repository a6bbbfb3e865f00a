#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "Engine/Core/Color.h"

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// The label markup of the game's texts:
//   <color=#RRGGBBAA> <color=#RRGGBB> <color=#RGB> <color=red> (quotes allowed) ... </color>
//   <align="center"> <align=left|center|right> ... </align>
//   line feeds ("\n") start a new line.
// Colour and alignment tags nest (each closing tag goes back to the enclosing value). A
// line's alignment is the one in effect at its first character. Anything that is not one of
// these tags, such as a lone "<" or "<b>", is shown as written. A tag colour's alpha is
// limited to the label colour's alpha.
class RichText {
 public:
  struct Char {
    char32_t codepoint;
    Color color;
    HAlign align;
  };

  // Decodes UTF-8 `text` into `out` (cleared first; its capacity is reused). Bytes that are
  // not valid UTF-8 become U+FFFD. With `rich` false every character is taken literally.
  static void Parse(std::string_view text, Color defaultColor, HAlign defaultAlign, std::vector<Char>& out,
                    bool rich = true);

  // "#RRGGBBAA", "#RRGGBB", "#RGBA", "#RGB" or a colour name; nothing for anything else.
  static std::optional<Color> ParseColor(std::string_view value);
};

}  // namespace engine
