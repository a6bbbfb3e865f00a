// A quit from outside the game is answered by the world's quit handler before the loop ends; the
// handler may keep the game running when it asks the player; a failure ends the run without
// asking it. (The window's close button and the quit signals: AppRunTest.)
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Application.h"
#include "support/TestWorld.h"

namespace {

using engine::Application;

using QuitRequestTest = testing_support::TestWorld;

TEST_F(QuitRequestTest, AFailingHandlerIsLoggedAndTheRunEndsInError) {
  // The exception must not escape RequestQuit, and it counts as consent: the run ends, but in
  // error, with the exception's text in the log.
  Application::SetQuitHandler([](bool) -> bool { throw std::runtime_error("the disk is full"); });
  EXPECT_TRUE(Application::RequestQuit());
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_TRUE(Application::endsInError());
  EXPECT_TRUE(engine::Log::Contains("the disk is full", engine::LogLevel::Error)) << LogText();
}

TEST_F(QuitRequestTest, TheHandlerMayAskOnlyAPlayerAtTheWindowAndKeepTheGameRunning) {
  std::vector<bool> asked;
  // The handler sees true when the caller permits a question and a player is attending. The three
  // calls below give false (nobody attending), false (the caller forbids it) and true, and the
  // last one makes the handler refuse.
  Application::SetQuitHandler([&](bool mayAsk) {
    asked.push_back(mayAsk);
    return !mayAsk;  // asks back whenever it may
  });
  EXPECT_TRUE(Application::RequestQuit(true)) << "nobody at a window: it may not ask";
  Application::ResetQuitRequest();
  Application::SetAttended(true);
  EXPECT_TRUE(Application::RequestQuit(false)) << "a signal or the end of a run never asks";
  Application::ResetQuitRequest();
  Application::SetAttended(true);
  EXPECT_FALSE(Application::RequestQuit(true));
  EXPECT_FALSE(Application::IsQuitRequested()) << "the game goes on while the player answers";
  EXPECT_FALSE(Application::endsInError());
  EXPECT_EQ(asked, (std::vector<bool>{false, false, true}));
}

TEST_F(QuitRequestTest, QuitWithErrorQuitsWithAFailureButNothingToShow) {
  Application::QuitWithError("the last save failed");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_TRUE(Application::endsInError());
  // Unlike Fail, this leaves no failure text behind, though the message is logged and the run
  // still counts as failed.
  EXPECT_TRUE(Application::failure().empty());
  EXPECT_TRUE(engine::Log::Contains("the last save failed", engine::LogLevel::Error));
}

TEST_F(QuitRequestTest, FailEndsTheRunWithoutAskingTheHandler) {
  bool answered = false;
  // The assignment is also the return value, so the handler would agree to quit and leave a trace
  // of having been called.
  Application::SetQuitHandler([&](bool) { return answered = true; });
  Application::Fail("cannot go on: reason one");
  Application::Fail("reason two");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_TRUE(Application::endsInError());
  EXPECT_FALSE(answered);
  EXPECT_EQ(Application::failure(), "cannot go on: reason one") << "the first reason is the one shown";
  EXPECT_TRUE(engine::Log::Contains("reason two", engine::LogLevel::Error));
  Application::ResetQuitRequest();
  EXPECT_TRUE(Application::failure().empty());
  EXPECT_FALSE(Application::endsInError());
}

TEST_F(QuitRequestTest, TheHandlerGoesWithItsWorld) {
  bool answered = false;
  Application::SetQuitHandler([&](bool) { return answered = true; });
  // Assigning the new world directly would construct it while the old one still existed; the reset
  // ends the old one first. With its handler gone, the quit is granted unasked.
  world.reset();
  world = std::make_unique<engine::World>();
  EXPECT_TRUE(Application::RequestQuit());
  EXPECT_FALSE(answered);
}

}  // namespace
