// A quit from outside the game is answered by the world's quit handler before the loop ends; a
// failure ends the run without asking it. (The window's close button: AppRunTest.)
#include <gtest/gtest.h>

#include <stdexcept>

#include "Engine/Core/Log.h"
#include "Engine/Platform/Application.h"
#include "support/TestWorld.h"

namespace {

using engine::Application;
using QuitRequestTest = testing_support::TestWorld;

TEST_F(QuitRequestTest, AFailingHandlerIsLoggedAndTheRunEndsAllTheSame) {
  Application::SetQuitHandler([] { throw std::runtime_error("the disk is full"); });
  EXPECT_FALSE(Application::RequestQuit());
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_TRUE(engine::Log::Contains("the disk is full", engine::LogLevel::Error)) << LogText();
}

TEST_F(QuitRequestTest, FailEndsTheRunWithoutAskingTheHandler) {
  bool answered = false;
  Application::SetQuitHandler([&] { answered = true; });
  Application::Fail("cannot go on: reason one");
  Application::Fail("reason two");
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_FALSE(answered);
  EXPECT_EQ(Application::failure(), "cannot go on: reason one") << "the first reason is the one shown";
  EXPECT_TRUE(engine::Log::Contains("reason two", engine::LogLevel::Error));
  Application::ResetQuitRequest();
  EXPECT_TRUE(Application::failure().empty());
}

TEST_F(QuitRequestTest, TheHandlerGoesWithItsWorld) {
  bool answered = false;
  Application::SetQuitHandler([&] { answered = true; });
  world.reset();
  world = std::make_unique<engine::World>();
  EXPECT_TRUE(Application::RequestQuit());
  EXPECT_FALSE(answered);
}

}  // namespace
