/*
 * Loads the game's own sound and input content and checks it against fixed expectations. Each test
 * runs in a world of its own, loads by key or path through Resources or AssetCatalogue, and
 * compares group paths, key bindings or clip lengths. Mixer groups can be reached in two ways,
 * through the mixer or by a key of their own, and both must lead to the same mixer.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Content/Resources.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputActionAsset.h"

using namespace engine;

namespace {

class GameContent : public ::testing::Test {
 protected:
  // Capture starts before a test loads anything, so errors logged during loading count in
  // HasErrors.
  void SetUp() override { Log::StartCapture(); }
  void TearDown() override { Log::StopCapture(); }
  World world;
};

TEST_F(GameContent, TheFrameworkMixerHasMusicAndEffectsUnderMaster) {
  auto mixer = Resources::Load<AudioMixer>("QuilmarMixer");
  ASSERT_TRUE(mixer);
  EXPECT_EQ(mixer->name(), "QuilmarMixer");
  auto music = mixer->FindMatchingGroups("Music");
  auto effects = mixer->FindMatchingGroups("SoundEffect");
  ASSERT_EQ(music.size(), 1u);
  ASSERT_EQ(effects.size(), 1u);
  EXPECT_EQ(music[0]->path(), "Master/Music");
  EXPECT_EQ(effects[0]->path(), "Master/SoundEffect");
  // Starts at 1, so the 0 read back shows that GetFloat wrote it.
  float dB = 1.0f;
  EXPECT_TRUE(mixer->GetFloat("MusicVolume", dB));
  EXPECT_EQ(dB, 0.0f);
  // -80 dB is 10^-4 = 0.0001. Music is a sibling of this group, not a child, so its gain must stay
  // 1.
  EXPECT_TRUE(mixer->SetFloat("SoundEffectVolume", -80.0f));
  EXPECT_NEAR(effects[0]->gain(), 1e-4f, 1e-8f);
  EXPECT_EQ(music[0]->gain(), 1.0f);
  EXPECT_FALSE(Log::HasErrors());
}

TEST_F(GameContent, CancelIsOnEscapeAndBackInEveryMap) {
  auto actions = AssetCatalogue::LoadAsset<InputActionAsset>("InputActions");
  ASSERT_TRUE(actions);
  for (const char* map : {"GamePlay", "UI", "Texting"}) {
    auto* cancel = actions->FindAction(std::string(map) + "/Cancel");
    ASSERT_TRUE(cancel) << map;
    // Asserted before both bindings are indexed. Their order is checked too: Escape first,
    // AndroidBack second.
    ASSERT_EQ(cancel->bindings.size(), 2u);
    EXPECT_EQ(InputBinding::ParsePath(cancel->bindings[0].path), InputControl::Of(Key::Escape));
    EXPECT_EQ(InputBinding::ParsePath(cancel->bindings[1].path), InputControl::Of(Key::AndroidBack));
  }
  EXPECT_FALSE(Log::HasErrors());
}

TEST_F(GameContent, TheSynthesisedSoundsLoadByPathWithTheirLengths) {
  struct Sound {
    const char* path;
    float minSeconds, maxSeconds;
  };
  // Lengths are inclusive ranges in seconds, so a sound can change a little and still pass; the
  // sample rate below must be exactly 44100.
  const Sound sounds[] = {{"Audio/xing_guang.wav", 10, 20},        {"Audio/shan_yao_wu_tai.wav", 10, 20},
                          {"Audio/wan_cheng.wav", 0.3f, 2},        {"Audio/shu_biao_dian_ji.wav", 0.01f, 0.1f},
                          {"Audio/button_enter.wav", 0.01f, 0.2f}, {"Audio/button_down.wav", 0.02f, 0.3f}};
  for (const auto& s : sounds) {
    auto clip = AssetCatalogue::LoadAsset<AudioClip>(s.path);
    ASSERT_TRUE(clip) << s.path;
    EXPECT_GE(clip->length(), s.minSeconds) << s.path;
    EXPECT_LE(clip->length(), s.maxSeconds) << s.path;
    EXPECT_EQ(clip->frequency(), 44100) << s.path;
  }
}

}  // namespace

namespace {

TEST_F(GameContent, MixerGroupsResolveFromContentKeys) {
  // The key is the mixer's key followed by the group's name or, as with Master/SoundEffect below,
  // its full path.
  auto music = AssetCatalogue::LoadAsset<AudioMixerGroup>("QuilmarMixer/Music");
  ASSERT_TRUE(music);
  EXPECT_EQ(music->path(), "Master/Music");
  // Compares addresses: the group must belong to the one mixer that Resources hands out, so that
  // volumes set there reach it.
  EXPECT_EQ(music->audioMixer(), Resources::Load<AudioMixer>("QuilmarMixer").get());
  EXPECT_EQ(AssetCatalogue::LoadAsset<AudioMixerGroup>("QuilmarMixer/Master/SoundEffect")->name(), "SoundEffect");
  // An unknown group, an unknown mixer and a key whose asset is of another type give null and do
  // not throw.
  EXPECT_FALSE(AssetCatalogue::LoadAsset<AudioMixerGroup>("QuilmarMixer/Voice"));
  EXPECT_FALSE(AssetCatalogue::LoadAsset<AudioMixerGroup>("NoSuchMixer/Music"));
  EXPECT_FALSE(AssetCatalogue::LoadAsset<AudioMixerGroup>("InputActions/Music")) << "not a mixer";
}

}  // namespace
