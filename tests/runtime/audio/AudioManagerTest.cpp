#include <gtest/gtest.h>

#include "Engine/Content/AssetCatalogue.h"
#include "Engine/Core/Log.h"
#include "Runtime/Audio/AudioController.h"
#include "Runtime/Core/CoreController.h"
#include "Runtime/Core/GameManager.h"
#include "support/TestWorld.h"

namespace {

using Quilmar::AudioController;
using Quilmar::AudioManager;

class AudioManagerTest : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    Quilmar::GameManager::Touch();
    audio = Quilmar::MonoSingleton<Quilmar::CoreController>::instance()->audioManager.get();
    ASSERT_NE(audio, nullptr);
  }
  AudioManager* audio = nullptr;
};

TEST_F(AudioManagerTest, TheMixerAndItsGroupsAreThere) {
  ASSERT_NE(audio->mixer, nullptr);
  EXPECT_EQ(audio->mixer->FindMatchingGroups("Music").size(), 1u);
  EXPECT_EQ(audio->mixer->FindMatchingGroups("SoundEffect").size(), 1u);
}

TEST_F(AudioManagerTest, EndedPlayersReturnAndAreReusedEarliestReleasedFirst) {
  AudioController* a = audio->Play("鼠标点击");
  AudioController* b = audio->Play("鼠标点击");
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);  // overlapping sounds use two players
  EXPECT_TRUE(a->audioSource->isPlaying());
  EXPECT_EQ(a->audioSource->outputAudioMixerGroup->name(), "SoundEffect");
  b->Stop();  // b ends first, so it is released first
  Frames(1);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  Frames(120);  // a's clip has ended by now
  EXPECT_FALSE(a->gameObject()->activeSelf());
  EXPECT_EQ(audio->Play("鼠标点击"), b);
  EXPECT_EQ(audio->Play("鼠标点击"), a);
}

TEST_F(AudioManagerTest, AStoppedLoopingPlayerStaysOutOfThePool) {
  AudioController* music = audio->Play("星光");
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->setting->loop);
  music->Stop();
  Frames(30);
  EXPECT_TRUE(music->gameObject()->activeSelf());
  EXPECT_FALSE(music->audioSource->isPlaying());
  AudioController* again = audio->Play("星光");
  EXPECT_NE(again, music);
}

TEST_F(AudioManagerTest, UnknownKeysAndMissingPresetsPlayNothing) {
  EXPECT_EQ(audio->Play("没有这个声音"), nullptr);
  EXPECT_TRUE(engine::Log::Contains("没有这个声音", engine::LogLevel::Error));
  EXPECT_EQ(audio->Play(std::shared_ptr<Quilmar::AudioClipSetting>()), nullptr);
  // The failed play's player went back: the next play reuses it.
  AudioController* next = audio->Play("完成");
  ASSERT_NE(next, nullptr);
  EXPECT_EQ(next->transform()->parent(), audio->transform());
}

TEST_F(AudioManagerTest, ApresetInHandPlaysOnItsGroup) {
  auto preset = engine::AssetCatalogue::LoadAsset<Quilmar::AudioClipSetting>("闪耀舞台");
  ASSERT_NE(preset, nullptr);
  AudioController* player = audio->Play(preset);
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->audioSource->outputAudioMixerGroup->name(), "Music");
  EXPECT_TRUE(player->audioSource->loop);
}

}  // namespace
