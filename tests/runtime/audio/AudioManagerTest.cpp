/*
 * Plays sounds through the AudioManager reached from the CoreController singleton and checks which
 * pooled player each play gets. Play returns a handle; the tests take the raw player out of it to
 * compare identities, then advance frames, because a stopped player goes back to the pool only
 * when a frame runs. After that the old handle is empty and the same player may serve another
 * sound. Looping players, failed plays and the way a preset's values reach the audio source are
 * covered as well.
 */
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
using Quilmar::AudioPlayerHandle;

class AudioManagerTest : public testing_support::TestWorld {
 protected:
  // The world is set up and GameManager touched before the CoreController is asked for its audio
  // manager. A null manager fails the ASSERT, and gtest then skips the test body.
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
  AudioController* a = audio->Play("鼠标点击").get();
  AudioController* b = audio->Play("鼠标点击").get();
  ASSERT_TRUE(a && b);
  EXPECT_NE(a, b);  // overlapping sounds use two players
  EXPECT_TRUE(a->audioSource->isPlaying());
  EXPECT_EQ(a->audioSource->outputAudioMixerGroup->name(), "SoundEffect");
  b->Stop();  // b ends first, so it is released first
  Frames(1);
  EXPECT_FALSE(b->gameObject()->activeSelf());
  Frames(120);  // a's clip has ended by now
  EXPECT_FALSE(a->gameObject()->activeSelf());
  // b went back after the first frame and a only when its clip ended, so the queue hands out b,
  // then a.
  EXPECT_EQ(audio->Play("鼠标点击").get(), b);
  EXPECT_EQ(audio->Play("鼠标点击").get(), a);
}

TEST_F(AudioManagerTest, AKeptHandleEmptiesWhenItsPlayerGoesBackAndCannotStopTheNextUser) {
  AudioPlayerHandle kept = audio->Play("鼠标点击");
  AudioController* player = kept.get();
  ASSERT_NE(player, nullptr);
  kept.Stop();
  EXPECT_TRUE(kept);  // stopped, but not back in the pool before its next frame
  Frames(1);
  EXPECT_FALSE(kept);
  EXPECT_EQ(kept.get(), nullptr);
  AudioPlayerHandle next = audio->Play("鼠标点击");
  ASSERT_EQ(next.get(), player);  // the same player, now someone else's
  // The handle stands for one use of the player, not for the player itself: although the pointer
  // is the same, this Stop must not reach the new sound.
  kept.Stop();
  EXPECT_TRUE(player->audioSource->isPlaying());
  // A copy stands for the same use as its original, so it can stop the sound.
  AudioPlayerHandle copy = next;
  copy.Stop();
  EXPECT_FALSE(player->audioSource->isPlaying());
  AudioPlayerHandle none;
  EXPECT_FALSE(none);
  none.Stop();
}

TEST_F(AudioManagerTest, AStoppedLoopingPlayerStaysOutOfThePool) {
  AudioPlayerHandle kept = audio->Play("星光");
  AudioController* music = kept.get();
  ASSERT_NE(music, nullptr);
  EXPECT_TRUE(music->setting->loop);
  kept.Stop();
  // A stopped click is back after one frame; thirty frames show that a looping player is not
  // merely slower to return.
  Frames(30);
  EXPECT_TRUE(kept);  // never back in the pool, so the handle stays good
  EXPECT_TRUE(music->gameObject()->activeSelf());
  EXPECT_FALSE(music->audioSource->isPlaying());
  EXPECT_NE(audio->Play("星光").get(), music);
}

TEST_F(AudioManagerTest, UnknownKeysAndMissingPresetsPlayNothing) {
  AudioController* player = audio->Play("完成").get();
  ASSERT_NE(player, nullptr);
  player->Stop();
  Frames(1);  // back in the pool: the only free player
  // Players are children of the manager's transform, so an unchanged count at the end proves that
  // no new one was made.
  const size_t players = audio->transform()->childCount();
  EXPECT_FALSE(audio->Play("没有这个声音"));
  EXPECT_TRUE(engine::Log::Contains("没有这个声音", engine::LogLevel::Error));
  EXPECT_FALSE(audio->Play(std::shared_ptr<Quilmar::AudioClipSetting>()));
  // The failed play took that player and gave it back: the next play reuses it.
  EXPECT_EQ(audio->Play("完成").get(), player);
  EXPECT_EQ(audio->transform()->childCount(), players);
}

TEST_F(AudioManagerTest, ApresetInHandPlaysOnItsGroup) {
  auto preset = engine::AssetCatalogue::LoadAsset<Quilmar::AudioClipSetting>("闪耀舞台");
  ASSERT_NE(preset, nullptr);
  AudioController* player = audio->Play(preset).get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->audioSource->outputAudioMixerGroup->name(), "Music");
  EXPECT_TRUE(player->audioSource->loop);
}

TEST_F(AudioManagerTest, APresetsVolumeAndSpatializerReachTheSourceAtEverySetUp) {
  auto click = engine::AssetCatalogue::LoadAsset<Quilmar::AudioClipSetting>("鼠标点击");
  ASSERT_NE(click, nullptr);
  // Builds presets that share the click's clip and group and differ in volume and spatialize
  // alone.
  auto preset = [&](float volume, bool spatialize) {
    auto p = std::make_shared<Quilmar::AudioClipSetting>();
    p->audioClip = click->audioClip;
    p->group = click->group;
    p->volume = volume;
    p->spatialize = spatialize;
    return p;
  };
  AudioController* player = audio->Play(preset(0.3f, true)).get();
  ASSERT_NE(player, nullptr);
  EXPECT_EQ(player->audioSource->volume, 0.3f);
  EXPECT_TRUE(player->audioSource->spatialize);
  player->Stop();
  // Without this frame the player would still be out of the pool and the second play would get
  // another one.
  Frames(1);
  // The same player again: nothing is left over from its last preset.
  ASSERT_EQ(audio->Play(preset(0.8f, false)).get(), player);
  EXPECT_EQ(player->audioSource->volume, 0.8f);
  EXPECT_FALSE(player->audioSource->spatialize);
}

}  // namespace
