/*
 * Runs the disk file service on real files in the test's data folder: reading, replacing a file in
 * one step, locking, clearing up leftovers, copying and choosing the data folder. Replacing works
 * through a temporary file beside the target that is renamed over it, so the tests look at what
 * remains in the folder as well as at the content. Reads and locks report trouble through a
 * status, while a failed replacement or an unusable data folder throws std::system_error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "Engine/Core/DiskFileService.h"
#include "support/TestWorld.h"

namespace fs = std::filesystem;
using engine::FileReadStatus;

namespace {

class FileServiceTest : public testing_support::TestWorld {
 protected:
  engine::DiskFileService disk;
};

TEST_F(FileServiceTest, ReadTellsMissingFromCannotBeRead) {
  const fs::path file = dataDir() / "a";
  EXPECT_EQ(disk.Read(file).status, FileReadStatus::Missing);
  // A missing parent folder also counts as Missing, not as Failed.
  EXPECT_EQ(disk.Read(dataDir() / "no-folder" / "a").status, FileReadStatus::Missing);

  // The length 3 is needed: built from the bare literal, the string would end at the zero byte
  // with one character.
  std::ofstream(file, std::ios::binary) << std::string("x\0y", 3);
  const auto read = disk.Read(file);
  EXPECT_EQ(read.status, FileReadStatus::Read);
  EXPECT_EQ(read.text, std::string("x\0y", 3));

  const auto folder = disk.Read(dataDir());
  EXPECT_EQ(folder.status, FileReadStatus::Failed);
  EXPECT_EQ(folder.error, std::errc::is_a_directory);
  EXPECT_NE(folder.failure.find(dataDir().string()), std::string::npos) << folder.failure;
  EXPECT_FALSE(disk.IsFile(dataDir()));
  EXPECT_TRUE(disk.IsFile(file));
}

TEST_F(FileServiceTest, WriteAtomicallyReplacesTheWholeFileAndLeavesNoTemporary) {
  const fs::path file = dataDir() / "save";
  // The long text goes first so that writing over it in place would show: the file would read b
  // followed by 999 a's.
  disk.WriteAtomically(file, std::string(1000, 'a'));
  disk.WriteAtomically(file, "b");
  EXPECT_EQ(disk.Read(file).text, "b");
  EXPECT_EQ(std::distance(fs::directory_iterator(dataDir()), fs::directory_iterator()), 1);

  // A folder where the file should be: the rename fails and the temporary goes away.
  fs::create_directory(dataDir() / "taken");
  EXPECT_THROW(disk.WriteAtomically(dataDir() / "taken", "c"), std::system_error);
  EXPECT_EQ(std::distance(fs::directory_iterator(dataDir()), fs::directory_iterator()), 2);
  EXPECT_TRUE(fs::is_directory(dataDir() / "taken"));
}

// The player may have made the save read-only, or a link to a file elsewhere (a synced folder):
// a save keeps the file's mode, and the link keeps leading to the save.
TEST_F(FileServiceTest, WriteAtomicallyKeepsTheModeAndReplacesTheFileALinkLeadsTo) {
  const fs::path file = dataDir() / "save";
  disk.WriteDurably(file, "a");
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  // The file itself is read-only, but a rename needs write permission on the folder, not on the
  // file it replaces. The new file brings its own mode, so the old one must be carried over to it.
  disk.WriteAtomically(file, "b");
  EXPECT_EQ(disk.Read(file).text, "b");
  EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

  fs::create_directory(dataDir() / "elsewhere");
  const fs::path target = dataDir() / "elsewhere" / "player";
  disk.WriteDurably(target, "old");
  const fs::path link = dataDir() / "player";
  // The link's text is relative, so it is resolved from the link's folder, not from the current
  // directory.
  fs::create_symlink(fs::path("elsewhere") / "player", link);
  fs::create_symlink("player", dataDir() / "again");  // a link to the link
  // again leads to player, and that to elsewhere/player. Renaming over again itself would turn the
  // link into a plain file, so the links have to be followed to the end first.
  disk.WriteAtomically(dataDir() / "again", "new");
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_TRUE(fs::is_symlink(dataDir() / "again"));
  EXPECT_EQ(disk.Read(target).text, "new");
  EXPECT_EQ(std::distance(fs::directory_iterator(dataDir() / "elsewhere"), fs::directory_iterator()), 1)
      << "the temporary file was beside the target, and is gone";

  // A link to nothing yet: the save is made where it leads.
  fs::create_symlink(fs::path("elsewhere") / "setting", dataDir() / "setting");
  // The target doesn't exist yet, so following the link must not depend on finding it.
  disk.WriteAtomically(dataDir() / "setting", "s");
  EXPECT_TRUE(fs::is_symlink(dataDir() / "setting"));
  EXPECT_EQ(disk.Read(dataDir() / "elsewhere" / "setting").text, "s");
}

// The lock is per open of the lock file, so two in one process stand for two games.
TEST_F(FileServiceTest, TheLockIsHeldByOneOpenAtATimeAndFreedWithIt) {
  const fs::path file = dataDir() / "thimbleworth.lock";
  {
    engine::FileLock first = disk.Lock(file);
    EXPECT_TRUE(first.held()) << first.failure();
    const engine::FileLock second = disk.Lock(file);
    EXPECT_EQ(second.status(), engine::FileLock::Status::InUse);
    EXPECT_NE(second.failure().find(file.string()), std::string::npos) << second.failure();
    // first gives up the lock to moved, which keeps it until the block ends; the failed attempts
    // made meanwhile must not release it.
    engine::FileLock moved = std::move(first);
    EXPECT_TRUE(moved.held());
    EXPECT_EQ(disk.Lock(file).status(), engine::FileLock::Status::InUse) << "moving hands the lock on";
  }
  EXPECT_TRUE(disk.Lock(file).held()) << "gone with its holder";
  EXPECT_EQ(disk.Read(file).text, "") << "the lock file holds nothing";
  const engine::FileLock nowhere = disk.Lock(dataDir() / "no folder" / "lock");
  EXPECT_EQ(nowhere.status(), engine::FileLock::Status::Failed);
  EXPECT_EQ(nowhere.error(), std::errc::no_such_file_or_directory);
}

TEST_F(FileServiceTest, OnlyTheUnfinishedWritesOfKilledRunsAreRemoved) {
  for (const char* name : {"player.saving", "player.saving-4242", "setting.saving-1"})
    EXPECT_TRUE(engine::FileService::IsUnfinishedWrite(name)) << name;
  // Names that must not match: a bare .saving has no file name before it, and a dash after saving
  // must be followed by digits alone, at least one.
  for (const char* name : {"player", "player.saving-", "player.saving-12a", "player.saving.old", ".saving", "notes.txt",
                           "player.unreadable-20260101-000000"})
    EXPECT_FALSE(engine::FileService::IsUnfinishedWrite(name)) << name;

  for (const char* name : {"player", "player.saving", "setting.saving-77", "player.unreadable-20260101-000000"})
    disk.WriteDurably(dataDir() / name, "x");
  fs::create_directory(dataDir() / "kept.saving-1");  // a folder is never ours to remove
  // player.saving and setting.saving-77 go; the folder stays although its name matches.
  EXPECT_EQ(disk.RemoveUnfinishedWrites(dataDir()), 2);
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dataDir())) left.push_back(e.path().filename().string());
  // Directory iteration has no set order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"kept.saving-1", "player", "player.unreadable-20260101-000000"}));
}

TEST_F(FileServiceTest, CopyToNewNeverOverwrites) {
  disk.WriteDurably(dataDir() / "a", "one");
  disk.WriteDurably(dataDir() / "b", "two");
  EXPECT_FALSE(disk.CopyToNew(dataDir() / "a", dataDir() / "b"));
  EXPECT_EQ(disk.Read(dataDir() / "b").text, "two");
  EXPECT_TRUE(disk.CopyToNew(dataDir() / "a", dataDir() / "c"));
  EXPECT_EQ(disk.Read(dataDir() / "c").text, "one");
}

TEST_F(FileServiceTest, PrepareDataFolderPrefersTheCommandLineThenTheEnvironment) {
  const char* saved = std::getenv("THIMBLEWORTH_DATA_DIR");
  // A copy, since setenv below may invalidate the pointer that getenv returned.
  const std::string previous = saved ? saved : "";
  // Asking for the per-user folder makes it, so it is asked only when it is the one used.
  int asked = 0;
  auto perUser = [&]() -> std::optional<fs::path> {
    ++asked;
    return dataDir() / "user";
  };
  const engine::FileService::DataFolderNames names{"THIMBLEWORTH_DATA_DIR", "unused-fallback"};
  ::setenv("THIMBLEWORTH_DATA_DIR", (dataDir() / "env").c_str(), 1);
  EXPECT_EQ(engine::FileService::PrepareDataFolder(dataDir() / "given" / "deep", names, perUser),
            dataDir() / "given" / "deep");
  EXPECT_TRUE(fs::is_directory(dataDir() / "given" / "deep"));
  EXPECT_EQ(engine::FileService::PrepareDataFolder({}, names, perUser), dataDir() / "env");
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(engine::FileService::PrepareDataFolder({}, {"", "unused-fallback"}, perUser), dataDir() / "user")
      << "no variable named, none read";
  EXPECT_EQ(asked, 1);
  ::unsetenv("THIMBLEWORTH_DATA_DIR");
  EXPECT_EQ(engine::FileService::PrepareDataFolder({}, names, perUser), dataDir() / "user");
  EXPECT_EQ(asked, 2);

  disk.WriteDurably(dataDir() / "plain", "x");
  // Throws because a plain file stands where the folder should be. perUser may be null here: a
  // path was given, so it isn't asked.
  EXPECT_THROW(engine::FileService::PrepareDataFolder(dataDir() / "plain", names, nullptr), std::system_error);
  // If the variable was unset at the start, the unsetenv above has already restored that.
  if (saved) ::setenv("THIMBLEWORTH_DATA_DIR", previous.c_str(), 1);
}

}  // namespace
