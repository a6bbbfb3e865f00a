#include <gtest/gtest.h>

#include <cstdlib>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/SdlAudioBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

using namespace engine;

namespace {

// SDL's dummy driver opens a device without hardware, so the channel bookkeeping can be checked
// on any machine. Nothing here waits for sound to play: only what holds at once is checked.
class SdlAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::StartCapture();
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string why;
    backend = SdlAudioBackend::Create(why);
    if (!backend) GTEST_SKIP() << "no SDL dummy audio driver: " << why;
  }
  void TearDown() override {
    backend.reset();
    unsetenv("SDL_AUDIODRIVER");
    Log::StopCapture();
  }
  std::unique_ptr<SdlAudioBackend> backend;
  World world;  // content lookups go through the world's database
};

TEST_F(SdlAudio, ChannelsGrowWhenAllAreBusyAndStopFreesThem) {
  auto clip = AudioClip::Load("Audio/xing_guang.wav");
  ASSERT_TRUE(clip);
  std::vector<AudioVoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(backend->Play({clip, true, 0.1f, nullptr}));
  for (auto v : voices) {
    ASSERT_NE(v, 0u);
    EXPECT_TRUE(backend->IsPlaying(v));
  }
  backend->Stop(voices[3]);
  EXPECT_FALSE(backend->IsPlaying(voices[3]));
  auto reuse = backend->Play({clip, true, 0.1f, nullptr});
  EXPECT_TRUE(backend->IsPlaying(reuse));
  EXPECT_FALSE(backend->IsPlaying(voices[3])) << "a new sound on the freed channel is not the old one";
  backend->Update(0.016f);
  EXPECT_TRUE(backend->IsPlaying(voices[39]));
  backend->StopAll();
  for (auto v : voices) EXPECT_FALSE(backend->IsPlaying(v));
}

TEST_F(SdlAudio, AClipWithoutAFileOrAnUndecodableOnePlaysNothing) {
  EXPECT_EQ(backend->Play({std::make_shared<AudioClip>("memory", 1.0f), false, 1.0f, nullptr}), 0u);
  EXPECT_EQ(backend->Play({nullptr, false, 1.0f, nullptr}), 0u);
}

// Without a sound card the ALSA library prints a screenful while SDL looks for one; the player
// reads one line of the game's instead.
TEST(SdlAudioWithoutADevice, TheGameSaysOnceThatItPlaysWithoutSoundAndTheLibrariesSayNothing) {
  World world;
  Log::StartCapture();
  setenv("SDL_AUDIODRIVER", "alsa", 1);
  setenv("ALSA_CONFIG_PATH", "/nonexistent/asound.conf", 1);  // no card, on any machine
  testing::internal::CaptureStderr();
  AudioBackend& backend = AudioSystem::Open(false);
  const std::string printed = testing::internal::GetCapturedStderr();
  const std::string name = backend.name();
  AudioSystem::Close();
  unsetenv("ALSA_CONFIG_PATH");
  unsetenv("SDL_AUDIODRIVER");
  if (name != "headless") GTEST_SKIP() << "this machine opened a sound device all the same";
  EXPECT_EQ(printed.find("ALSA"), std::string::npos) << printed;
  int lines = 0;
  for (const auto& line : Log::Captured()) lines += line.text.find("sound") != std::string::npos ? 1 : 0;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(Log::Contains("No sound device was found, so the game plays without sound", LogLevel::Info));
  EXPECT_FALSE(Log::HasErrors());
  Log::StopCapture();
}

}  // namespace
