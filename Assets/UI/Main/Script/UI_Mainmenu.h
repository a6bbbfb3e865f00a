#pragma once
#include "Runtime/Audio/AudioPlayerHandle.h"
#include "Runtime/UI/UIWindow.h"

// The first window of the game: plays the menu music while it shows and leads into play, to the
// settings, to the credits and out of the game.
class UI_Mainmenu : public Quilmar::UIWindow {
 public:
  using UIWindow::Hide;
  using UIWindow::Show;
  // Starts the menu music on every call, after the base show.
  void Show(bool fx) override;
  // Stops the music last started, after the base hide.
  void Hide(bool fx) override;

  void OnBtn_StartGame();
  void OnBtn_Setting();
  void OnBtn_Staff();
  // Writes "player", then "setting", then quits; when a save fails, the player may try again
  // or quit anyway (headless: the run ends in error).
  void OnBtn_Exit();

  static void Reflect(engine::ClassBuilder<UI_Mainmenu>& b);

 private:
  // The player of the music last started; a stopped one is never used again.
  Quilmar::AudioPlayerHandle bgm;
};
