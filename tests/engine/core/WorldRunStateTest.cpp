// Everything a run holds is the world's: what one world changed, the next never sees.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioSystem.h"
#include "Engine/Audio/HeadlessAudioBackend.h"
#include "Engine/Core/FileService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Core/World.h"
#include "Engine/Input/InputState.h"
#include "Engine/Platform/Application.h"
#include "Engine/Platform/RecordingVibration.h"
#include "Engine/Render/Font.h"
#include "Engine/UI/Canvas.h"
#include "support/FaultyFiles.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

// A braced list is evaluated left to right, so the values are stored in the order they were drawn.
std::vector<float> ThreeDraws() {
  return {Random::value(), Random::value(), Random::value()};
}

// The first world changes as many kinds of run state as it can and ends with its scope; only then
// is the second built and each kind compared with a fresh start.
TEST(WorldRunState, ANewWorldStartsCleanWhateverTheLastOneLeft) {
  Log::StartCapture();
  const fs::path fontFile = fs::temp_directory_path() / "thimbleworth-run-state-font.ttf";
  std::ofstream(fontFile) << "any file will do: it is only named";
  std::vector<float> freshDraws;
  std::vector<fs::path> freshRoots;
  // Declared outside the scope so that the second world can be asked about a voice started in the
  // first.
  AudioVoiceId voice = 0;
  {
    World first;
    // Baselines, taken before anything below reseeds the generator or replaces the content roots.
    freshDraws = ThreeDraws();
    freshRoots = Paths::contentRoots();
    for (int i = 0; i < 3; ++i) first.Step(0.1f);
    Random::Seed(5);
    // Nothing draws this value afterwards here, so a script that leaked would show up as 0.25 in
    // the second world's first draw.
    Random::Script({0.25f});
    Paths::SetPersistentDataPath("/nowhere/else");
    Paths::SetContentRoots({});
    InputState::SimulatePointerMove({40.0f, 30.0f});
    InputState::SimulateKey(Key::A, true);
    first.Step(0.1f);
    // Confirms that the key really is held; otherwise finding it released in the second world
    // would prove nothing.
    ASSERT_TRUE(InputState::GetKey(Key::A));
    Application::SetAttended(true);
    // Refuses every request to quit, so a surviving handler would make RequestQuit return false
    // later on.
    Application::SetQuitHandler([](bool) { return false; });
    Application::Fail("the first world failed");
    auto& backend = AudioSystem::Use(std::make_unique<HeadlessAudioBackend>());
    voice = backend.Play({std::make_shared<AudioClip>("long", 60.0f), true, 1.0f, nullptr});
    ASSERT_TRUE(backend.IsPlaying(voice));
    FileService::Use(std::make_unique<testing_support::FaultyFiles>());
    Vibration::Use(std::make_unique<RecordingVibration>());
    Font::SetOverridePath(fontFile.string());
    ASSERT_EQ(Font::CandidatePaths().front(), fontFile.string());
    // The layer is unknown and logs an error. Asking here uses up the first world's report, so the
    // same error later shows that the memory of it was not carried over.
    Canvas::SortingLayerIndex("Floor");
  }

  World second;
  EXPECT_EQ(Time::frameCount(), 0u);
  EXPECT_EQ(Time::unscaledTime(), 0.0f);
  EXPECT_EQ(Time::deltaTime(), 0.0f);
  // An unseeded world starts from the same sequence each time, which is why the draws can be
  // compared exactly.
  EXPECT_EQ(ThreeDraws(), freshDraws) << "neither the seed nor the script of the last world";
  EXPECT_EQ(Paths::persistentDataPath(), fs::temp_directory_path() / "persistent-data");
  EXPECT_EQ(Paths::contentRoots(), freshRoots);
  EXPECT_FALSE(InputState::GetKey(Key::A));
  EXPECT_EQ(InputState::pointerPosition(), glm::vec2(0.0f, 0.0f));
  EXPECT_FALSE(Application::IsQuitRequested());
  EXPECT_FALSE(Application::endsInError());
  EXPECT_EQ(Application::failure(), "");
  EXPECT_FALSE(Application::attended());
  EXPECT_TRUE(Application::RequestQuit()) << "the last world's handler went with it";
  EXPECT_FALSE(AudioSystem::backend().IsPlaying(voice));
  // A null cast means that the current service is not the substitute installed by the first world.
  EXPECT_EQ(dynamic_cast<testing_support::FaultyFiles*>(&FileService::current()), nullptr);
  EXPECT_EQ(dynamic_cast<RecordingVibration*>(&Vibration::current()), nullptr);
  for (const auto& path : Font::CandidatePaths()) EXPECT_NE(path, fontFile.string());
  // The first world logged the same text, so the capture is restarted right before the call that
  // must log it again.
  Log::StartCapture();
  Canvas::SortingLayerIndex("Floor");
  EXPECT_TRUE(Log::Contains("unknown sorting layer 'Floor'", LogLevel::Error)) << "said again in a new world";
  Log::StopCapture();
  fs::remove(fontFile);
}

// Plain TEST brings no fixture and so no world, and the worlds of the test above ended with it;
// each of these static calls must then throw rather than return a default.
TEST(WorldRunState, WithoutAWorldThereIsNoRunStateToReach) {
  EXPECT_THROW(Random::value(), std::logic_error);
  EXPECT_THROW(Time::deltaTime(), std::logic_error);
  EXPECT_THROW(InputState::GetKey(Key::A), std::logic_error);
  EXPECT_THROW(Paths::persistentDataPath(), std::logic_error);
}

}  // namespace
