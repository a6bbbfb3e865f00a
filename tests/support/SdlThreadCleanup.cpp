// SDL keeps a thread's error text until the thread ends, which the main thread never does before
// the leak checker of the sanitizer build looks; hand it back once every test has run.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

namespace testing_support {
namespace {

class SdlThreadCleanup : public ::testing::Environment {
  void TearDown() override { SDL_TLSCleanup(); }
};

const bool registered = [] {
  ::testing::AddGlobalTestEnvironment(new SdlThreadCleanup);
  return true;
}();

}  // namespace
}  // namespace testing_support
