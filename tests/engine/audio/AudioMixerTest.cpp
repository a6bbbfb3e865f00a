/*
 * Checks how an AudioMixer turns lists of groups and exposed parameters into a tree with gains.
 * The lists are plain data until Build links them; after that, groups are found by name or path,
 * SetFloat changes a group's decibels through an exposed name, and a group's gain includes that of
 * its ancestors. Mistakes in the lists are logged and make Build return false, yet the mixer can
 * still be searched and set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/World.h"

using namespace engine;

namespace {

class Mixer : public ::testing::Test {
 protected:
  // Leaves Build to the tests, because one needs the duplicate group, one removes it and one
  // replaces both lists.
  void SetUp() override {
    Log::StartCapture();
    mixer.SetName("QuilmarMixer");
    mixer.groups = {{"Master", "", 0.0f},
                    {"Music", "Master", 0.0f},
                    {"SoundEffect", "Master", 0.0f},
                    {"Music", "SoundEffect", 0.0f},  // a second "Music" is refused, not merged
                    {"Ui", "SoundEffect", 0.0f}};
    mixer.exposedParameters = {{"MusicVolume", "Music"}, {"SoundEffectVolume", "SoundEffect"}};
  }
  void TearDown() override { Log::StopCapture(); }
  static std::vector<std::string> Paths(const std::vector<std::shared_ptr<AudioMixerGroup>>& groups) {
    std::vector<std::string> paths;
    for (auto& g : groups) paths.push_back(g->path());
    return paths;
  }
  World world;  // whose sound output the gains go to
  AudioMixer mixer;
};

// Gain is 10^(dB/20), so -20 dB gives 10^-1 = 0.1. Minus infinity and NaN both give silence.
TEST(DecibelsToGain, WorkedValues) {
  struct Case {
    float dB;
    float gain;
  };
  const Case cases[] = {{0.0f, 1.0f},      {-20.0f, 0.1f}, {-6.0f, 0.501187f},
                        {-80.0f, 1e-4f},   {20.0f, 10.0f}, {40.0f, 10.0f},  // clamped to +20 dB
                        {-INFINITY, 0.0f}, {NAN, 0.0f}};
  // The tolerance scales with the gain; the added 1e-9 keeps it above zero where the expected gain
  // is 0.
  for (const auto& c : cases)
    EXPECT_NEAR(AudioMixer::DecibelsToGain(c.dB), c.gain, c.gain * 1e-4f + 1e-9f) << c.dB << " dB";
}

TEST_F(Mixer, FindMatchingGroupsByNameOrPathInTreeOrder) {
  EXPECT_FALSE(mixer.Build()) << "the duplicate group is an error";
  EXPECT_TRUE(Log::Contains("\"Music\" is declared twice", LogLevel::Error));
  using V = std::vector<std::string>;
  EXPECT_EQ(Paths(mixer.FindMatchingGroups("Music")), V{"Master/Music"});
  EXPECT_EQ(Paths(mixer.FindMatchingGroups("Master/SoundEffect")), V{"Master/SoundEffect"});
  // A query matches whole parts at the end of a group's path, so this finds Master/SoundEffect/Ui,
  // while Master alone finds the root and not the groups under it.
  EXPECT_EQ(Paths(mixer.FindMatchingGroups("SoundEffect/Ui")), V{"Master/SoundEffect/Ui"});
  EXPECT_EQ(Paths(mixer.FindMatchingGroups("Master")), V{"Master"});
  EXPECT_EQ(Paths(mixer.FindMatchingGroups("")),
            (V{"Master", "Master/Music", "Master/SoundEffect", "Master/SoundEffect/Ui"}));
  EXPECT_TRUE(mixer.FindMatchingGroups("music").empty()) << "names compare exactly";
  EXPECT_TRUE(mixer.FindMatchingGroups("Voice").empty());
  EXPECT_TRUE(mixer.FindMatchingGroups("Music/Master").empty());
  EXPECT_EQ(mixer.FindMatchingGroups("Music")[0]->audioMixer(), &mixer);
}

TEST_F(Mixer, ExposedParametersDriveTheirGroupsGain) {
  // Removes the second Music, at index 3, with which Build would return false.
  mixer.groups.erase(mixer.groups.begin() + 3);
  ASSERT_TRUE(mixer.Build());
  auto music = mixer.FindMatchingGroups("Music")[0];
  auto ui = mixer.FindMatchingGroups("Ui")[0];

  EXPECT_TRUE(mixer.SetFloat("MusicVolume", -20.0f));
  float value = 1.0f;
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_EQ(value, -20.0f);
  EXPECT_NEAR(music->gain(), 0.1f, 1e-6f);

  // Minus infinity is stored and read back as it is, with no lowest value put in its place. Ui
  // itself is at 0 dB, so its silence comes from the parent's factor.
  EXPECT_TRUE(mixer.SetFloat("SoundEffectVolume", -INFINITY));
  EXPECT_TRUE(mixer.GetFloat("SoundEffectVolume", value));
  EXPECT_EQ(value, -INFINITY);
  EXPECT_EQ(ui->gain(), 0.0f) << "a silent parent silences its children";

  EXPECT_TRUE(mixer.SetFloat("SoundEffectVolume", 35.0f));
  EXPECT_TRUE(mixer.GetFloat("SoundEffectVolume", value));
  EXPECT_EQ(value, AudioMixer::kMaxDecibels);

  // Has to stand before the refused calls below, which log errors; the 35 dB cut to the maximum
  // logs none.
  EXPECT_FALSE(Log::HasErrors());
  EXPECT_FALSE(mixer.SetFloat("VoiceVolume", 0.0f));
  EXPECT_FALSE(mixer.GetFloat("VoiceVolume", value));
  EXPECT_TRUE(Log::Contains("VoiceVolume", LogLevel::Error));
  // SetFloat refuses NaN, although DecibelsToGain would turn it into 0.
  EXPECT_FALSE(mixer.SetFloat("MusicVolume", NAN));
  EXPECT_TRUE(mixer.GetFloat("MusicVolume", value));
  EXPECT_EQ(value, -20.0f) << "a refused value leaves the old one";
}

TEST_F(Mixer, BadTreesAreReportedAndStillUsable) {
  // A and B name each other as parent and C names an undeclared group, so the list holds both a
  // cycle and a dangling parent.
  mixer.groups = {{"Master", "", 0.0f}, {"A", "B", 0.0f}, {"B", "A", 0.0f}, {"C", "Nowhere", 0.0f}};
  mixer.exposedParameters = {{"CVolume", "C"}, {"Lost", "Nowhere"}};
  EXPECT_FALSE(mixer.Build());
  EXPECT_TRUE(Log::Contains("unknown parent \"Nowhere\"", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("its own ancestor", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("\"Lost\" names an unknown group", LogLevel::Error));
  EXPECT_EQ(mixer.allGroups().size(), 4u) << "every group survives";
  for (auto& g : mixer.allGroups()) EXPECT_FLOAT_EQ(g->gain(), 1.0f);  // no endless walk
  // C has no valid parent but can still be set through its parameter.
  EXPECT_TRUE(mixer.SetFloat("CVolume", -20.0f));
}

}  // namespace
