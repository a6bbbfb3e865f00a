/*
 * Drives the HeadlessAudioBackend directly, with no AudioSource in between. A test starts a voice
 * with Play, keeps the id it returns, lets time pass by calling Update with seconds, and asks the
 * backend for the voice's position, gain or playing state. Gain joins the voice's volume with its
 * mixer group. The last test takes its clip from a WAV file on disk and not from a bare length.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/World.h"

using namespace engine;

namespace {

// Returns a mixer that is already built, so its groups can be looked up at once. EXPECT_TRUE is
// used because a fatal ASSERT works only in a function that returns void.
std::shared_ptr<AudioMixer> GameMixer() {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->SetName("TestMixer");
  mixer->groups = {{"Master", "", 0.0f}, {"Music", "Master", 0.0f}, {"SoundEffect", "Master", 0.0f}};
  mixer->exposedParameters = {{"MusicVolume", "Music"}, {"SoundEffectVolume", "SoundEffect"}};
  EXPECT_TRUE(mixer->Build());
  return mixer;
}

class HeadlessAudio : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::StartCapture();
    auto owned = std::make_unique<HeadlessAudioBackend>();
    backend = owned.get();
    AudioSystem::Use(std::move(owned));
  }
  void TearDown() override { Log::StopCapture(); }
  World world;
  // Wraps a clip of the given length in a play request and returns the voice's id, which is 0 when
  // nothing plays.
  AudioVoiceId Play(float length, bool loop, float volume = 1.0f, std::shared_ptr<AudioMixerGroup> group = nullptr) {
    return backend->Play({std::make_shared<AudioClip>("clip", length), loop, volume, std::move(group)});
  }
  HeadlessAudioBackend* backend = nullptr;
};

TEST_F(HeadlessAudio, NonLoopingClipEndsInTheFrameThatPassesItsLength) {
  auto voice = Play(0.5f, false);
  ASSERT_NE(voice, 0u);
  EXPECT_TRUE(backend->IsPlaying(voice));
  backend->Update(0.2f);
  backend->Update(0.2f);
  EXPECT_TRUE(backend->IsPlaying(voice));
  EXPECT_NEAR(backend->position(voice), 0.4f, 1e-5f);
  // Goes from 0.4 to 0.6 s, past the end at 0.5, so this update ends the voice and takes it out of
  // the count.
  backend->Update(0.2f);
  EXPECT_FALSE(backend->IsPlaying(voice));
  EXPECT_EQ(backend->playingCount(), 0u);
}

TEST_F(HeadlessAudio, LoopingClipNeverEndsAndWrapsItsPosition) {
  auto voice = Play(0.5f, true);
  // 100 updates of 0.3 s make 30 s, which is 60 whole clip lengths, so the expected position is 0.
  for (int i = 0; i < 100; ++i) backend->Update(0.3f);
  EXPECT_TRUE(backend->IsPlaying(voice));
  EXPECT_NEAR(backend->position(voice), std::fmod(30.0f, 0.5f), 1e-3f);
}

TEST_F(HeadlessAudio, StopEndsAtOnceAndAStaleIdStaysSilent) {
  auto a = Play(10.0f, true);
  auto b = Play(10.0f, false);
  backend->Stop(a);
  EXPECT_FALSE(backend->IsPlaying(a));
  EXPECT_TRUE(backend->IsPlaying(b));
  // Started after a was stopped: if ids were reused, c could get the old one, and the second Stop
  // below would silence it.
  auto c = Play(10.0f, false);
  EXPECT_NE(c, a) << "ids are never reused";
  EXPECT_FALSE(backend->IsPlaying(a));
  backend->Stop(a);  // twice: harmless
  EXPECT_TRUE(backend->IsPlaying(c));
}

TEST_F(HeadlessAudio, NoClipPlaysNothing) {
  // Id 0 stands for no voice, and asking whether it plays is allowed.
  EXPECT_EQ(backend->Play({nullptr, false, 1.0f, nullptr}), 0u);
  EXPECT_FALSE(backend->IsPlaying(0));
}

TEST_F(HeadlessAudio, GainIsVolumeTimesTheGroupChainAndFollowsTheMixerAtOnce) {
  auto mixer = GameMixer();
  auto music = mixer->FindMatchingGroups("Music").at(0);
  auto voice = Play(10.0f, true, 0.5f, music);
  EXPECT_FLOAT_EQ(backend->gain(voice), 0.5f);

  ASSERT_TRUE(mixer->SetFloat("MusicVolume", -20.0f));
  EXPECT_NEAR(backend->gain(voice), 0.05f, 1e-6f) << "a playing sound hears the change";

  mixer->groups[0].volume = -6.0f;  // the master scales every group under it
  // The edited volume counts only after this call. Music also starts again from its declared 0 dB,
  // so the -20 dB set above is gone and the gain is 0.5 * 0.501, about 0.251.
  mixer->Build();
  auto rebuiltMusic = mixer->FindMatchingGroups("Music").at(0);
  // Hands the voice the group that was looked up after the rebuild, in place of the one it started
  // with.
  backend->SetGroup(voice, rebuiltMusic);
  EXPECT_NEAR(backend->gain(voice), 0.5f * std::pow(10.0f, -6.0f / 20.0f), 1e-5f);

  ASSERT_TRUE(mixer->SetFloat("MusicVolume", -INFINITY));
  EXPECT_EQ(backend->gain(voice), 0.0f);
  EXPECT_TRUE(backend->IsPlaying(voice)) << "silence does not stop the sound";

  // A volume above 1 is not cut off: with Music back at 0 dB the gain is 2 * 0.501, about 1.002.
  backend->SetVolume(voice, 2.0f);
  ASSERT_TRUE(mixer->SetFloat("MusicVolume", 0.0f));
  EXPECT_NEAR(backend->gain(voice), 2.0f * std::pow(10.0f, -6.0f / 20.0f), 1e-5f);
}

// A 16-bit mono WAV of `frames` silent samples at `rate`.
void WriteWav(const std::filesystem::path& path, uint32_t rate, uint32_t frames) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes: 36 of headers remain, plus 2 for each sample.
  u32(36 + frames * 2);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  // Bytes per second, followed by bytes per frame: 2 for one 16-bit channel.
  u32(rate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(frames * 2);
  std::vector<char> zeros(frames * 2, 0);
  out.write(zeros.data(), zeros.size());
}

TEST_F(HeadlessAudio, ClipLoadedFromContentKnowsItsLengthAndIsShared) {
  // The process id keeps test processes that run at the same time out of each other's folder.
  auto root = std::filesystem::temp_directory_path() / ("tw_audio_" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Audio");
  // 11025 samples at 22050 per second last 0.5 s.
  WriteWav(root / "Audio" / "blip.wav", 22050, 11025);
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the load below reads it.
  std::ofstream(root / "Audio" / "broken.wav") << "not a wave";
  Paths::SetContentRoots({root});

  auto clip = AudioClip::Load("Audio/blip.wav");
  ASSERT_TRUE(clip);
  EXPECT_NEAR(clip->length(), 0.5f, 1e-6f);
  EXPECT_EQ(clip->name(), "blip");
  // Equal shared pointers mean that the second load gives the same clip object, not a second copy.
  EXPECT_EQ(AudioClip::Load("Audio/blip.wav"), clip);

  auto voice = backend->Play({clip, false, 1.0f, nullptr});
  backend->Update(0.49f);
  EXPECT_TRUE(backend->IsPlaying(voice));
  // 0.49 + 0.02 = 0.51 s, just past the end.
  backend->Update(0.02f);
  EXPECT_FALSE(backend->IsPlaying(voice));

  // A missing file and one that is not a WAV both give null and an error that names the file.
  EXPECT_FALSE(AudioClip::Load("Audio/missing.wav"));
  EXPECT_TRUE(Log::Contains("Audio/missing.wav", LogLevel::Error));
  EXPECT_FALSE(AudioClip::Load("Audio/broken.wav"));
  EXPECT_TRUE(Log::Contains("broken.wav", LogLevel::Error));

  std::filesystem::remove_all(root);
}

}  // namespace
