/*
 * Checks which addresses the application hands to the system. The fixture replaces the system
 * opener with one that records what it is given, and captures the log, so a test sees both
 * outcomes: an address arriving in the list, or an error and an empty list.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Platform/Application.h"

using namespace engine;

namespace {

class OpenURL : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::StartCapture();
    Application::SetUrlOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  void TearDown() override { Log::StopCapture(); }
  World world;
  std::vector<std::string> opened;
};

TEST_F(OpenURL, WebAddressesAreHandedOver) {
  // The scheme matches in either case, and the address arrives unchanged: HTTP stays in capitals.
  EXPECT_TRUE(Application::OpenURL("https://example.com/thimbleworth"));
  EXPECT_TRUE(Application::OpenURL("HTTP://example.com"));
  EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/thimbleworth", "HTTP://example.com"}));
  EXPECT_FALSE(Log::HasErrors());
}

TEST_F(OpenURL, EverythingElseIsRefusedWithAnError) {
  const char* refused[] = {"file:///etc/passwd",
                           "javascript:alert(1)",
                           "mailto:a@b.c",
                           "ftp://example.com",
                           "example.com",
                           "",
                           "https://",
                           "http:/example.com",
                           " https://example.com",
                           "https://example.com/\n--flag"};
  for (const char* url : refused) {
    // Capturing anew ties the expected error to this address; an earlier refusal could otherwise
    // answer for it.
    Log::StartCapture();
    EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_TRUE(Log::Contains("OpenURL refuses", LogLevel::Error)) << url;
  }
  EXPECT_TRUE(opened.empty()) << "nothing refused reaches the system";
}

}  // namespace
