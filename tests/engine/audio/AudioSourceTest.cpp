/*
 * Checks that an AudioSource keeps its backend voice in step with its own fields, its game object
 * and its mixer group. The fixture installs a headless backend and keeps a pointer to it; the
 * tests start sources with clips of known length and step frames to let time pass. Results are
 * read from the source's isPlaying and from the backend's gain and count of playing voices.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Content/Resources.h"
#include "Engine/Content/Template.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "support/TestWorld.h"

using namespace engine;

namespace {

class AudioSourceTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    auto owned = std::make_unique<HeadlessAudioBackend>();
    // Fetched before the move, which leaves owned empty; Use then owns the backend.
    backend = owned.get();
    AudioSystem::Use(std::move(owned));
  }
  // The clip is made from a name and a length, with no file, and the source is not started.
  AudioSource* Source(float clipLength, bool loop) {
    auto* source = GameObject::Create("Player")->AddComponent<AudioSource>();
    source->clip = std::make_shared<AudioClip>("clip", clipLength);
    source->loop = loop;
    return source;
  }
  HeadlessAudioBackend* backend = nullptr;
};

TEST_F(AudioSourceTest, ANonLoopingClipStopsPlayingInTheFrameThatPassesItsEnd) {
  auto* source = Source(0.5f, false);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  Frames(4, 0.1f);
  EXPECT_TRUE(source->isPlaying()) << "0.4 s of 0.5 s";
  Frames(1, 0.1f);
  EXPECT_FALSE(source->isPlaying());
  source->Play();  // a finished source plays again from the start
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingClipPlaysUntilStopped) {
  auto* source = Source(0.5f, true);
  source->Play();
  // 12 s in all, 24 times the clip's length.
  Frames(120, 0.1f);
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->Stop();  // harmless when silent
  Frames(1);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, NoClipOrAnInactiveObjectPlaysNothing) {
  auto* source = Source(1.0f, false);
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->isPlaying());

  auto* inactive = Source(1.0f, false);
  // Deactivated before Play, so Play must start no voice; the backend's count confirms it for both
  // sources.
  inactive->gameObject()->SetActive(false);
  inactive->Play();
  EXPECT_FALSE(inactive->isPlaying());
  EXPECT_EQ(backend->playingCount(), 0u);
}

TEST_F(AudioSourceTest, DeactivatingOrDestroyingStopsTheSound) {
  auto* a = Source(10.0f, true);
  auto* b = Source(10.0f, true);
  a->Play();
  b->Play();
  // No frame runs in this test, so both stops must take effect at once and not at the next update.
  a->gameObject()->SetActive(false);
  EXPECT_FALSE(a->isPlaying());
  GameObject::Destroy(b->gameObject());
  EXPECT_EQ(backend->playingCount(), 0u);
}

TEST_F(AudioSourceTest, VolumeAndMixerChangesReachAPlayingSound) {
  auto mixer = std::make_shared<AudioMixer>();
  mixer->groups = {{"Master", "", 0.0f}, {"Music", "Master", 0.0f}};
  mixer->exposedParameters = {{"MusicVolume", "Music"}};
  // Must come before FindMatchingGroups, which searches the tree that Build makes.
  mixer->Build();
  auto* source = Source(10.0f, true);
  source->outputAudioMixerGroup = mixer->FindMatchingGroups("Music")[0];
  source->volume = 0.5f;
  source->Play();
  // The headless backend numbers voices from 1.
  const AudioVoiceId voice = 1;
  EXPECT_FLOAT_EQ(backend->gain(voice), 0.5f);
  // -20 dB is a factor of 0.1, so the gain becomes 0.5 * 0.1 = 0.05, with no frame in between.
  mixer->SetFloat("MusicVolume", -20.0f);
  EXPECT_NEAR(backend->gain(voice), 0.05f, 1e-6f);
  // The setter reaches the voice at once, unlike the plain field write below, which needs a frame.
  source->SetVolume(1.0f);
  EXPECT_NEAR(backend->gain(voice), 0.1f, 1e-6f);
  source->volume = 0.2f;  // a plain field change is picked up by the end of the frame
  Frames(1);
  EXPECT_NEAR(backend->gain(voice), 0.02f, 1e-6f);
  // Without a group the mixer's 0.1 drops out and the volume of 0.2 is left alone.
  source->SetOutputAudioMixerGroup(nullptr);
  EXPECT_NEAR(backend->gain(voice), 0.2f, 1e-6f);
}

TEST_F(AudioSourceTest, ASourceFromATemplateGetsItsClipAndGroupByKey) {
  UseContent({{"Resources/Mix.json",
               R"({"$type": "AudioMixer", "groups": [{"name": "Master", "parent": ""},
                   {"name": "SoundEffect", "parent": "Master"}],
                   "exposedParameters": [{"name": "SoundEffectVolume", "group": "SoundEffect"}]})"},
              {"Resources/Clicker.json",
               R"({"$type": "Template", "root": {"name": "Clicker", "components": [{"$type": "AudioSource",
                   "clip": "Audio/tick.wav", "outputAudioMixerGroup": "Mix/SoundEffect", "volume": 0.5,
                   "loop": false, "spatialize": true}]}})"}});
  // A real file: 0.25 s of silence at 8 kHz, 8-bit mono.
  std::string wav = "RIFF";
  // Appends the low byte first, as WAV needs, whatever the byte order of the host.
  auto u32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  auto u16 = [&](uint16_t v) {
    for (int i = 0; i < 2; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  // The RIFF size counts what follows it: 36 bytes of headers and 2000 of samples.
  u32(36 + 2000);
  wav += "WAVEfmt ";
  // In order: chunk size, PCM format, one channel, sample rate, bytes per second, bytes per frame,
  // bits per sample. 2000 samples at 8000 per second last 0.25 s.
  u32(16), u16(1), u16(1), u32(8000), u32(8000), u16(1), u16(8);
  wav += "data";
  u32(2000);
  // 8-bit WAV samples are unsigned with 0x80 as their middle, so silence is 0x80 and not 0.
  wav += std::string(2000, '\x80');
  // Adds to the content above, and comes before the template is loaded and copied, because the
  // source needs this clip.
  UseContent({{"Audio/tick.wav", wav}});

  auto templ = Resources::Load<Template>("Clicker");
  ASSERT_TRUE(templ) << LogText();
  auto* copy = GameObject::Instantiate(templ->root());
  auto* source = copy->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  ASSERT_TRUE(source->clip);
  EXPECT_NEAR(source->clip->length(), 0.25f, 1e-6f);
  ASSERT_TRUE(source->outputAudioMixerGroup);
  EXPECT_EQ(source->outputAudioMixerGroup->path(), "Master/SoundEffect");
  EXPECT_TRUE(source->spatialize);
  source->Play();
  // Loading Mix by name must give the very mixer that the source's group belongs to, or the voice
  // would keep its gain of 0.5.
  Resources::Load<AudioMixer>("Mix")->SetFloat("SoundEffectVolume", -INFINITY);
  EXPECT_EQ(backend->gain(1), 0.0f);
  // At gain 0 the voice still runs on: 14 frames make about 0.233 s.
  Frames(14);
  EXPECT_TRUE(source->isPlaying());
  Frames(1);
  EXPECT_FALSE(source->isPlaying()) << "15 frames of 1/60 s reach 0.25 s";
}

}  // namespace
