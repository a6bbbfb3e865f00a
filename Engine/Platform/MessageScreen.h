#pragma once
#include <string_view>

namespace engine {

class Renderer;

// What a start that cannot go on tells the player, in the game's own window and the game's own
// font (the system's message box cannot draw the game's Chinese): the reason wrapped in the
// middle of the window and, below it, how to close it.
class MessageScreen {
 public:
  static constexpr std::string_view kHowToClose = "按任意键、点击或关闭窗口退出";

  // One frame of the message on `renderer`: begun, cleared and drawn (flushed), not presented.
  static void Draw(Renderer& renderer, std::string_view message);
  // Shows the message on the window's renderer until the player presses a key, clicks or closes
  // the window, or a quit signal comes.
  static void ShowUntilDismissed(Renderer& renderer, std::string_view message);
};

}  // namespace engine
