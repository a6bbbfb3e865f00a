/*
 * Saves and loads records through SaveDataHelper in a test data folder and checks the returned
 * record, the file's exact text, the log lines and any extra files left beside it. Two record
 * classes stand in for the player and the settings and count the calls the store makes on them.
 * Disk access goes through a FaultyFiles service, so a test can refuse reads or writes, or step in
 * just before a finished temporary file replaces the old one. The rule behind most cases is that
 * existing save data is either left untouched or kept as a copy before a new game may replace it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <limits>
#include <sstream>

#include "Engine/Core/DiskFileService.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Runtime/Common/SaveData.h"
#include "engine/json/SaveShapes.h"
#include "support/FaultyFiles.h"
#include "support/Files.h"
#include "support/TestWorld.h"

using engine::Log;
using engine::LogLevel;
using Quilmar::SaveDataHelper;
namespace fs = std::filesystem;

// The player record's shape behind the store's interface, counting the store's calls.
class SaveTestPlayer : public save_shapes::ShapePlayer, public Quilmar::ISaveData {
 public:
  int initCalls = 0;
  int loadedCalls = 0;
  // Static because the store creates the record itself: a test has no instance to set up before
  // Loaded runs. The fixture resets it before and after each test.
  static inline bool failInLoaded = false;

  void InitAsNew() override {
    ++initCalls;
    MakeNew();
  }
  void Loaded() override {
    ++loadedCalls;
    if (failInLoaded) throw std::runtime_error("Loaded refused the record");
  }
  void Sync(ISaveData&) override {}
  // Only the shape's fields are reflected, so the call counters never appear in the file.
  static void Reflect(engine::ClassBuilder<SaveTestPlayer>& b) { b.Base<save_shapes::ShapePlayer>(); }
};
ENGINE_REGISTER(SaveTestPlayer)

// The settings record's shape: a vibration switch that is on unless the file says otherwise.
class SaveTestSetting : public Quilmar::ISaveData {
 public:
  float volumeOfMusic = 0;
  float volumeOfSfx = 0;
  bool vibrate = true;
  int applied = 0;

  // Unlike the player record, a new settings record calls Loaded itself, so applied is 1 both
  // after InitAsNew and after a load.
  void InitAsNew() override {
    volumeOfMusic = volumeOfSfx = 0;
    vibrate = true;
    Loaded();
  }
  void Loaded() override { ++applied; }
  void Sync(ISaveData&) override {}
  // The order of the fields here is their order in the file, which the settings test compares as
  // exact text. The applied counter is left out and so is not saved.
  static void Reflect(engine::ClassBuilder<SaveTestSetting>& b) {
    b.Field("volumeOfMusic", &SaveTestSetting::volumeOfMusic)
        .Field("volumeOfSfx", &SaveTestSetting::volumeOfSfx)
        .Field("vibrate", &SaveTestSetting::vibrate);
  }
};
ENGINE_REGISTER(SaveTestSetting)

namespace {

using testing_support::FaultyFiles;

class SaveDataStore : public testing_support::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    // The type tags must be known to the store's serializer before a test reads or writes items.
    save_shapes::RegisterShapeTags(SaveDataHelper::SerializerSettings());
    SaveTestPlayer::failInLoaded = false;
    auto faulty = std::make_unique<FaultyFiles>();
    // The raw pointer is taken before ownership moves to the FileService; tests use it to switch
    // faults on. It must not be used once TearDown has replaced the service.
    files = faulty.get();
    engine::FileService::Use(std::move(faulty));
    Log::StartCapture();  // only the store's own lines
  }
  void TearDown() override {
    engine::FileService::Use(nullptr);
    SaveTestPlayer::failInLoaded = false;
    TestWorld::TearDown();
  }

  FaultyFiles* files = nullptr;

  fs::path PathOf(const std::string& name) const { return dataDir() / name; }
  // Any path, not only the data folder's names.
  static std::string ReadFile(const fs::path& path) { return testing_support::ReadAll(path); }
  // Returns the files in the data folder whose names begin with the prefix. "player." finds copies
  // and temporary files but not the save itself; "player" counts the save too.
  std::vector<fs::path> FilesStartingWith(const std::string& prefix) const {
    std::vector<fs::path> found;
    for (const auto& e : fs::directory_iterator(dataDir()))
      if (e.path().filename().string().rfind(prefix, 0) == 0) found.push_back(e.path());
    // A directory iterator gives no fixed order.
    std::sort(found.begin(), found.end());
    return found;
  }
  // Gives a separate record with the same contents at each call, so tests can compare a file with
  // a second LateGame instead of keeping the first.
  static std::shared_ptr<SaveTestPlayer> LateGame() {
    auto p = std::make_shared<SaveTestPlayer>();
    save_shapes::FillLateGame(*p);
    return p;
  }
  // Serializes with the store's own settings, so the result can be compared with a file byte for
  // byte, and two records can be compared by their text.
  static std::string TextOf(const SaveTestPlayer& p) {
    return engine::Serialize(p, SaveDataHelper::SerializerSettings());
  }
};

TEST_F(SaveDataStore, MissingFileGivesANewRecordWithoutLoaded) {
  auto p = SaveDataHelper::Load<SaveTestPlayer>("player");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->initCalls, 1);
  EXPECT_EQ(p->loadedCalls, 0);
  EXPECT_EQ(p->time.hour, 6);
  ASSERT_TRUE(p->textTemplate);
  ASSERT_EQ(Log::Captured().size(), 1u) << LogText();
  EXPECT_EQ(Log::Captured()[0].level, LogLevel::Info);
  EXPECT_EQ(Log::Captured()[0].text, "新建存档: " + PathOf("player").string());
  // Loading alone creates no file; the new record reaches the disk only when it is saved.
  EXPECT_FALSE(fs::exists(PathOf("player")));
}

TEST_F(SaveDataStore, LoadWithOutcomeTellsLoadedMissingAndBadContentApart) {
  auto missing = SaveDataHelper::LoadWithOutcome<SaveTestPlayer>("player");
  EXPECT_EQ(missing.outcome, Quilmar::SaveLoadOutcome::Missing);
  ASSERT_TRUE(missing.record);
  EXPECT_EQ(missing.record->initCalls, 1);

  SaveDataHelper::Save(*LateGame(), "player");
  auto loaded = SaveDataHelper::LoadWithOutcome<SaveTestPlayer>("player");
  EXPECT_EQ(loaded.outcome, Quilmar::SaveLoadOutcome::Loaded);
  ASSERT_TRUE(loaded.record);
  EXPECT_EQ(loaded.record->loadedCalls, 1);
  EXPECT_TRUE(loaded.failure.empty());

  // Bad content still yields a new record, but the outcome and the failure text, which begins with
  // the path, tell it apart from a missing file.
  WriteFile("player", "{broken");
  auto bad = SaveDataHelper::LoadWithOutcome<SaveTestPlayer>("player");
  EXPECT_EQ(bad.outcome, Quilmar::SaveLoadOutcome::BadContent);
  ASSERT_TRUE(bad.record);
  EXPECT_EQ(bad.record->initCalls, 1);
  EXPECT_EQ(bad.failure.rfind(PathOf("player").string() + ": ", 0), 0u) << bad.failure;
  EXPECT_EQ(FilesStartingWith("player.unreadable-").size(), 1u);
}

// A file that is there but cannot be read must not look like a missing one: a caller that then
// started a new game would save over a good file.
TEST_F(SaveDataStore, AFileThatCannotBeReadIsAReadFailureAndStaysUntouched) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::function<void()> check;
  };
  const fs::path path = PathOf("player");
  const std::string intact = TextOf(*LateGame());
  const Case cases[] = {
      {"a folder in the file's place", [&] { fs::create_directory(path); },
       [&] { EXPECT_TRUE(fs::is_directory(path)); }},
      {"an I/O error", [&] { WriteFile("player", intact), files->failReadOf = path; },
       [&] { EXPECT_EQ(ReadFile(path), intact); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // remove_all clears either kind of leftover, the folder of the first case or a file.
    fs::remove_all(path);
    files->failReadOf.clear();
    c.make();
    Log::StartCapture();

    auto result = SaveDataHelper::LoadWithOutcome<SaveTestPlayer>("player");
    EXPECT_EQ(result.outcome, Quilmar::SaveLoadOutcome::ReadFailed);
    EXPECT_EQ(result.record, nullptr);
    EXPECT_NE(result.failure.find(path.string()), std::string::npos) << result.failure;
    EXPECT_TRUE(result.error);
    // Load and TryLoad have no outcome to return, so they report the read failure as an exception.
    EXPECT_THROW(SaveDataHelper::Load<SaveTestPlayer>("player"), std::system_error);
    std::shared_ptr<SaveTestPlayer> tried;
    EXPECT_THROW(SaveDataHelper::TryLoad("player", tried), std::system_error);

    c.check();
    EXPECT_TRUE(FilesStartingWith("player.").empty());  // no copy, no temporary file
    EXPECT_FALSE(Log::HasErrors()) << LogText();
    EXPECT_FALSE(Log::Contains("新建存档", LogLevel::Info)) << LogText();
  }
}

TEST_F(SaveDataStore, UnreadableFilesGiveANewRecordAndAreKeptAsACopy) {
  // The texts fail at different stages: some are not one complete JSON value, "null" and "[1,2]"
  // are valid JSON but not an object, and the rest are objects with a member that does not fit or
  // an item type the store does not know.
  const std::string cases[] = {
      "",
      "null",
      " null\n",
      "{",
      R"({"catCoins":1} trailing)",
      "[1,2]",
      R"({"catCoins":1.5})",
      R"({"time":{"hour":"six"}})",
      R"({"items":[{"$type":"Item_Sofa, Thimbleworth","itemKey":"sofa"}]})",
      R"({"items":[{"$type":"ShapeUnlistedItem, Thimbleworth"}]})",
      R"({"shopCatUnlocked":null})",
  };
  const std::string path = PathOf("player").string();
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    WriteFile("player", text);
    Log::StartCapture();
    auto p = SaveDataHelper::Load<SaveTestPlayer>("player");
    EXPECT_EQ(p->initCalls, 1);
    EXPECT_EQ(p->loadedCalls, 0);
    // Nothing of a partly read file may show up in the new record: the text with "trailing" after
    // it sets catCoins to 1, yet the result has 0.
    EXPECT_EQ(p->catCoins, 0);

    const auto& lines = Log::Captured();
    // Exactly three lines in this order: the error, the place of the copy, and the start of a new
    // record.
    ASSERT_EQ(lines.size(), 3u) << LogText();
    EXPECT_EQ(lines[0].level, LogLevel::Error);
    EXPECT_EQ(lines[0].text.rfind(path + ": ", 0), 0u) << lines[0].text;
    EXPECT_EQ(lines[1].level, LogLevel::Info);
    EXPECT_NE(lines[1].text.find(path + ".unreadable-"), std::string::npos) << lines[1].text;
    EXPECT_EQ(lines[2].level, LogLevel::Info);
    EXPECT_EQ(lines[2].text, "读取存档失败，新建存档: " + path);

    EXPECT_EQ(ReadFile(PathOf("player")), text);  // left as it was
    const auto copies = FilesStartingWith("player.unreadable-");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(ReadFile(copies[0]), text);
    // Removed so that the next case again finds exactly one copy.
    fs::remove(copies[0]);
  }
}

// Only a file that has been kept may be given up for a new game: when no whole copy can be
// made, the file is left as it is and the caller must stop.
TEST_F(SaveDataStore, AnUnreadableFileWhoseCopyCannotBeKeptIsACopyFailureAndStaysUntouched) {
  const std::string path = PathOf("player").string();
  for (const std::errc refused : {std::errc::no_space_on_device, std::errc::permission_denied}) {
    SCOPED_TRACE(std::make_error_code(refused).message());
    WriteFile("player", "{\"catCoins\":12345, broken");
    files->refuseWrites = refused;
    Log::StartCapture();
    auto result = SaveDataHelper::LoadWithOutcome<SaveTestPlayer>("player");
    EXPECT_EQ(result.outcome, Quilmar::SaveLoadOutcome::CopyFailed);
    EXPECT_TRUE(result.mustStop());
    EXPECT_EQ(result.record, nullptr);
    // Comparing with std::errc goes through the portable error condition, so the platform's own
    // error code need not be known.
    EXPECT_EQ(result.error, refused);
    EXPECT_EQ(result.failure.rfind(path + ": ", 0), 0u) << result.failure;
    EXPECT_NE(result.failure.find("no copy of it could be kept"), std::string::npos) << result.failure;
    EXPECT_TRUE(Log::Contains("no copy of " + path + " could be kept", LogLevel::Error)) << LogText();
    EXPECT_FALSE(Log::Contains("新建存档", LogLevel::Info)) << LogText();
    // Load has no way to return CopyFailed, so it throws instead of giving a new record that might
    // be saved over the file.
    EXPECT_THROW(SaveDataHelper::Load<SaveTestPlayer>("player"), std::system_error);

    EXPECT_EQ(ReadFile(PathOf("player")), "{\"catCoins\":12345, broken");
    EXPECT_TRUE(FilesStartingWith("player.").empty()) << "no part of a copy is left";
    files->refuseWrites.reset();
  }

  // A disk that says the copy is whole when it is not: the copy is read back and found short.
  files->newFilesComeBackShort = true;
  // The broken text from the loop is still in place, because both rounds had to leave it alone.
  auto result = SaveDataHelper::LoadWithOutcome<SaveTestPlayer>("player");
  EXPECT_EQ(result.outcome, Quilmar::SaveLoadOutcome::CopyFailed) << result.failure;
  EXPECT_TRUE(FilesStartingWith("player.").empty());
}

// The names the store may give a kept copy made between `from` and `to`: the local time stamp
// of each second, with `suffix` after it.
std::vector<std::string> CopyNamesBetween(std::time_t from, std::time_t to, const std::string& suffix) {
  // The clock may tick while the store works, so a test accepts the stamp of any second in the
  // range, both ends included: from 100 to 102 gives three names.
  std::vector<std::string> names;
  for (std::time_t t = from; t <= to; ++t) {
    std::tm local{};
    localtime_r(&t, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
    names.push_back(std::string("player.unreadable-") + stamp + suffix);
  }
  return names;
}

TEST_F(SaveDataStore, CopiesOfUnreadableFilesAreStampedAndNeverOverwritten) {
  // Read before the load, so the copy's stamp cannot be earlier than this.
  const std::time_t before = std::time(nullptr);
  WriteFile("player", "{broken");
  SaveDataHelper::Load<SaveTestPlayer>("player");
  auto copies = FilesStartingWith("player.unreadable-");
  ASSERT_EQ(copies.size(), 1u);
  const std::string first = copies[0].filename().string();
  const auto plain = CopyNamesBetween(before, std::time(nullptr), "");
  EXPECT_NE(std::find(plain.begin(), plain.end(), first), plain.end()) << first;

  // Every second's plain name is taken from here on, so the next copy must take a number.
  const std::time_t now = std::time(nullptr);
  // Four names are reserved, for now up to now + 3, which gives the next load time to run before a
  // free second comes up. If the first copy already holds one of them it is left alone, since it
  // blocks that name just as well.
  std::vector<std::string> taken;
  for (const auto& name : CopyNamesBetween(now, now + 3, ""))
    if (name != first) WriteFile(name, "taken"), taken.push_back(name);
  WriteFile("player", "{broken again");
  SaveDataHelper::Load<SaveTestPlayer>("player");
  copies = FilesStartingWith("player.unreadable-");
  // What remains after taking away the first copy and the reserved names is what the second load
  // made.
  std::vector<std::string> made;
  for (const auto& c : copies) {
    const std::string name = c.filename().string();
    if (name != first && std::find(taken.begin(), taken.end(), name) == taken.end()) made.push_back(name);
  }
  ASSERT_EQ(made.size(), 1u);
  // The number after a taken plain name starts at 2.
  const auto numbered = CopyNamesBetween(now, std::time(nullptr), "-2");
  EXPECT_NE(std::find(numbered.begin(), numbered.end(), made[0]), numbered.end()) << made[0];
  EXPECT_EQ(ReadFile(dataDir() / first), "{broken");
  EXPECT_EQ(ReadFile(dataDir() / made[0]), "{broken again");
  for (const auto& name : taken) EXPECT_EQ(ReadFile(dataDir() / name), "taken") << name;

  // The next save replaces the file itself and leaves the copies alone.
  const size_t kept = copies.size();
  // The file still holds the broken text here; it has already been copied, so this save may
  // replace it without making another copy.
  SaveDataHelper::Save(*SaveDataHelper::NewSave<SaveTestPlayer>(), "player");
  EXPECT_EQ(FilesStartingWith("player.unreadable-").size(), kept);
}

TEST_F(SaveDataStore, SavedFileReadsBackToAnEqualRecord) {
  auto saved = LateGame();
  SaveDataHelper::Save(*saved, "player");
  const std::string path = PathOf("player").string();
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].text, "保存存档: " + path);

  const std::string file = ReadFile(PathOf("player"));
  EXPECT_EQ(file, TextOf(*saved));  // one line, no byte-order mark, no line break at the end
  EXPECT_EQ(file.find('\n'), std::string::npos);
  EXPECT_EQ(file.front(), '{');
  EXPECT_EQ(file.back(), '}');
  // Text outside ASCII is written as it is, not as escape sequences.
  EXPECT_NE(file.find("喵喵打字机"), std::string::npos);

  Log::StartCapture();
  auto loaded = SaveDataHelper::Load<SaveTestPlayer>("player");
  EXPECT_EQ(loaded->loadedCalls, 1);
  EXPECT_EQ(loaded->initCalls, 0);
  // Equal text stands for equal records, so a reflected field lost on the way would show here.
  EXPECT_EQ(TextOf(*loaded), TextOf(*saved));
  // The nested object's own hook after reading runs once, not once per level.
  EXPECT_EQ(loaded->textTemplate->afterReadCalls, 1);
  ASSERT_EQ(Log::Captured().size(), 1u) << LogText();
  EXPECT_EQ(Log::Captured()[0].text, "读取存档: " + path);
  EXPECT_TRUE(FilesStartingWith("player.").empty());  // no copies, no temporary files
}

TEST_F(SaveDataStore, SaveReplacesTheWholeFile) {
  // The old file is 100002 bytes long; a save that wrote over it without cutting it would leave
  // part of the old text behind.
  WriteFile("player", std::string(100000, ' ') + "{}");
  auto p = SaveDataHelper::NewSave<SaveTestPlayer>();
  SaveDataHelper::Save(*p, "player");
  EXPECT_EQ(ReadFile(PathOf("player")), TextOf(*p));
}

TEST_F(SaveDataStore, ARecordSavedThroughItsInterfaceIsWrittenAsItsOwnClass) {
  auto p = LateGame();
  // The static type is now the bare interface, so the serializer has to find the fields through
  // the object's real class.
  const Quilmar::ISaveData& record = *p;
  SaveDataHelper::Save(record, "player");
  EXPECT_EQ(ReadFile(PathOf("player")), TextOf(*p));
}

TEST_F(SaveDataStore, ASaveInterruptedBeforeItsFileIsInPlaceLeavesThePreviousFileWhole) {
  auto first = LateGame();
  SaveDataHelper::Save(*first, "player");
  const std::string before = ReadFile(PathOf("player"));

  auto second = SaveDataHelper::NewSave<SaveTestPlayer>();
  bool reached = false;
  // Called with the path of the temporary file when it is fully written but not yet in place.
  // Throwing from here stands for a process that dies at that moment.
  files->beforeReplace = [&](const fs::path& temporary) {
    reached = true;
    // The same folder means the same file system, where a rename can put the new file in place in
    // one step.
    EXPECT_EQ(temporary.parent_path(), dataDir());
    EXPECT_EQ(ReadFile(temporary), TextOf(*second));  // the new text is complete on disk...
    EXPECT_EQ(ReadFile(PathOf("player")), before);    // ...and the old file still untouched
    throw std::runtime_error("the process was killed");
  };
  Log::StartCapture();
  EXPECT_THROW(SaveDataHelper::Save(*second, "player"), std::runtime_error);
  EXPECT_TRUE(reached);
  EXPECT_EQ(ReadFile(PathOf("player")), before);
  // The prefix has no dot, so the one file found is the save itself.
  EXPECT_EQ(FilesStartingWith("player").size(), 1u);  // no temporary file left behind
  // The line that reports a save is written only after the file is in place.
  EXPECT_TRUE(Log::Captured().empty()) << LogText();

  // Without the hook the same save goes through, so the failed attempt has left nothing in its
  // way.
  files->beforeReplace = nullptr;
  SaveDataHelper::Save(*second, "player");
  EXPECT_EQ(ReadFile(PathOf("player")), TextOf(*second));
}

TEST_F(SaveDataStore, FailuresOfSaveReachTheCallerUnloggedAndLeaveTheFileAsItWas) {
  auto before = LateGame();
  SaveDataHelper::Save(*before, "player");
  Log::StartCapture();
  // A folder that cannot be written, a full disk (which takes half of the temporary file).
  for (const std::errc refused : {std::errc::permission_denied, std::errc::no_space_on_device}) {
    files->refuseWrites = refused;
    try {
      SaveDataHelper::Save(*SaveDataHelper::NewSave<SaveTestPlayer>(), "player");
      // Reached only if Save did not throw, which would otherwise pass unnoticed.
      ADD_FAILURE() << "the save went through";
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.code(), refused);
    }
    EXPECT_EQ(ReadFile(PathOf("player")), TextOf(*before));
    EXPECT_EQ(FilesStartingWith("player").size(), 1u) << "no temporary file left behind";
  }
  files->refuseWrites.reset();

  // A record that cannot be written: an item kind the store was never told about.
  auto p = SaveDataHelper::NewSave<SaveTestPlayer>();
  p->items.push_back(std::make_shared<save_shapes::ShapeUnlistedItem>());
  // The failure comes from the serializer, not the disk, and so has its own exception type; the
  // file on disk must still be the old one.
  EXPECT_THROW(SaveDataHelper::Save(*p, "player"), engine::SerializationError);
  EXPECT_TRUE(Log::Captured().empty()) << LogText();
  EXPECT_EQ(ReadFile(PathOf("player")), TextOf(*before));
}

TEST_F(SaveDataStore, ADataFolderTakenAwayIsMadeAgainAtTheNextSave) {
  const fs::path folder = dataDir() / "gone";
  engine::Paths::SetPersistentDataPath(folder);
  SaveDataHelper::Save(*LateGame(), "player");
  fs::remove_all(folder);
  Log::StartCapture();
  SaveDataHelper::Save(*LateGame(), "player");
  EXPECT_EQ(ReadFile(folder / "player"), TextOf(*LateGame()));
  // The save succeeds, yet the lost folder is logged as an error because whatever was in it is
  // gone.
  EXPECT_TRUE(Log::Contains("made again: " + folder.string(), LogLevel::Error)) << LogText();
  engine::Paths::SetPersistentDataPath(dataDir());
}

TEST_F(SaveDataStore, ATagAfterOtherMembersStillReadsAsThePlainItem) {
  // The tag counts only as an item's first member. Here itemKey comes first, so the item is read
  // as the declared ShapeItem and the load still succeeds.
  WriteFile("player", R"({"items":[{"itemKey":"lamp","$type":"ShapeLamp, Thimbleworth","speedMul":0.5}]})");
  auto p = SaveDataHelper::Load<SaveTestPlayer>("player");
  EXPECT_EQ(p->loadedCalls, 1);
  ASSERT_EQ(p->items.size(), 1u);
  // typeid on the dereferenced pointer gives the object's real class, not the pointer's declared
  // one.
  EXPECT_EQ(typeid(*p->items[0]), typeid(save_shapes::ShapeItem));
  EXPECT_EQ(p->items[0]->itemKey, "lamp");
}

TEST_F(SaveDataStore, AFailingLoadedCountsAsUnreadable) {
  SaveDataHelper::Save(*LateGame(), "player");
  // The file itself is good; only the Loaded call after reading fails. The record already read is
  // dropped and a new one is made in its place.
  SaveTestPlayer::failInLoaded = true;
  Log::StartCapture();
  auto p = SaveDataHelper::Load<SaveTestPlayer>("player");
  EXPECT_EQ(p->initCalls, 1);
  EXPECT_EQ(p->catCoins, 0);
  EXPECT_TRUE(Log::Contains("Loaded refused the record", LogLevel::Error));
  EXPECT_TRUE(Log::Contains("读取存档失败，新建存档: ", LogLevel::Info));
}

TEST_F(SaveDataStore, AByteOrderMarkFromAnEditorIsAccepted) {
  // The three bytes of the UTF-8 mark stand before the brace. The last hex escape ends there
  // because a brace is not a hex digit.
  WriteFile("setting", "\xEF\xBB\xBF{\"vibrate\":false}");
  auto s = SaveDataHelper::Load<SaveTestSetting>("setting");
  EXPECT_FALSE(s->vibrate);
  EXPECT_EQ(s->applied, 1);
}

TEST_F(SaveDataStore, SettingsKeepMinusInfinityAndTheVibrationDefault) {
  auto s = SaveDataHelper::NewSave<SaveTestSetting>();
  EXPECT_EQ(s->applied, 1);
  SaveDataHelper::Save(*s, "setting");
  EXPECT_EQ(ReadFile(PathOf("setting")), R"({"volumeOfMusic":0.0,"volumeOfSfx":0.0,"vibrate":true})");

  // JSON has no number for infinity, so it is written as the string "-Infinity" and must be turned
  // back into a float on reading.
  s->volumeOfSfx = -std::numeric_limits<float>::infinity();
  s->vibrate = false;
  SaveDataHelper::Save(*s, "setting");
  EXPECT_EQ(ReadFile(PathOf("setting")), R"({"volumeOfMusic":0.0,"volumeOfSfx":"-Infinity","vibrate":false})");
  auto back = SaveDataHelper::Load<SaveTestSetting>("setting");
  EXPECT_EQ(back->volumeOfSfx, -std::numeric_limits<float>::infinity());
  EXPECT_FALSE(back->vibrate);

  // The vibrate member is left out. Each load starts from a new object, so the field keeps its
  // default of true although the last record read had false.
  WriteFile("setting", R"({"volumeOfMusic":-20.0,"volumeOfSfx":-80.0})");
  back = SaveDataHelper::Load<SaveTestSetting>("setting");
  EXPECT_EQ(back->volumeOfMusic, -20.0f);
  EXPECT_TRUE(back->vibrate);
  EXPECT_EQ(back->applied, 1);
}

TEST_F(SaveDataStore, TryLoadCatchesNothing) {
  // Starts with a record, so that the null below shows TryLoad clearing the result when there is
  // no file.
  std::shared_ptr<SaveTestPlayer> result = LateGame();
  EXPECT_FALSE(SaveDataHelper::TryLoad("player", result));
  EXPECT_EQ(result, nullptr);
  ASSERT_EQ(Log::Captured().size(), 1u);
  // The reading line is logged even though no file was found.
  EXPECT_EQ(Log::Captured()[0].text, "读取存档: " + PathOf("player").string());

  SaveDataHelper::Save(*LateGame(), "player");
  EXPECT_TRUE(SaveDataHelper::TryLoad("player", result));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->loadedCalls, 1);
  EXPECT_EQ(TextOf(*result), TextOf(*LateGame()));

  WriteFile("player", "null");
  // "null" is valid JSON but not a record, hence SerializationError; "{" is not complete JSON,
  // hence JsonError. Unlike Load, TryLoad neither logs an error, nor keeps a copy, nor starts a
  // new record.
  EXPECT_THROW(SaveDataHelper::TryLoad("player", result), engine::SerializationError);
  WriteFile("player", "{");
  EXPECT_THROW(SaveDataHelper::TryLoad("player", result), engine::JsonError);
  EXPECT_FALSE(Log::HasErrors());
  EXPECT_TRUE(FilesStartingWith("player.unreadable-").empty());
}

TEST_F(SaveDataStore, DeleteAndHasSave) {
  EXPECT_FALSE(SaveDataHelper::HasSave("player"));
  // Deleting a save that does not exist is no error, and the line is logged all the same.
  SaveDataHelper::Delete("player");
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].text, "删除存档: " + PathOf("player").string());

  SaveDataHelper::Save(*LateGame(), "player");
  EXPECT_TRUE(SaveDataHelper::HasSave("player"));
  EXPECT_FALSE(SaveDataHelper::HasSave("setting"));
  SaveDataHelper::Delete("player");
  EXPECT_FALSE(SaveDataHelper::HasSave("player"));
  EXPECT_FALSE(fs::exists(PathOf("player")));
}

TEST_F(SaveDataStore, SaveFilesLiveDirectlyInTheDataFolderUnderTheirBareName) {
  EXPECT_EQ(SaveDataHelper::PATH_SAVE(), dataDir());
  EXPECT_EQ(SaveDataHelper::PathOf("setting"), dataDir() / "setting");
  const fs::path elsewhere = dataDir() / "other";
  fs::create_directories(elsewhere);
  // The store must not remember the folder: the save right after this change has to land in the
  // new one.
  engine::Paths::SetPersistentDataPath(elsewhere);  // asked for at every use
  SaveDataHelper::Save(*SaveDataHelper::NewSave<SaveTestSetting>(), "setting");
  engine::Paths::SetPersistentDataPath(dataDir());
  EXPECT_TRUE(fs::exists(elsewhere / "setting"));
  EXPECT_FALSE(fs::exists(dataDir() / "setting"));
}

}  // namespace
