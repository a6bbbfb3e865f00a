#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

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
  EXPECT_EQ(disk.Read(dataDir() / "no-folder" / "a").status, FileReadStatus::Missing);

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
  disk.WriteAtomically(file, std::string(1000, 'a'));
  disk.WriteAtomically(file, "b");
  EXPECT_EQ(disk.Read(file).text, "b");
  EXPECT_EQ(std::distance(fs::directory_iterator(dataDir()), fs::directory_iterator()), 1);

  // A folder where the file should be: the rename fails and the temporary goes away.
  fs::create_directory(dataDir() / "taken");
  EXPECT_THROW(disk.WriteAtomically(dataDir() / "taken", "c"), std::system_error);
  EXPECT_FALSE(fs::exists(dataDir() / "taken.saving"));
  EXPECT_TRUE(fs::is_directory(dataDir() / "taken"));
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
  const std::string previous = saved ? saved : "";
  // Asking for the per-user folder makes it, so it is asked only when it is the one used.
  int asked = 0;
  auto perUser = [&]() -> std::optional<fs::path> {
    ++asked;
    return dataDir() / "user";
  };
  ::setenv("THIMBLEWORTH_DATA_DIR", (dataDir() / "env").c_str(), 1);
  EXPECT_EQ(engine::FileService::PrepareDataFolder(dataDir() / "given" / "deep", perUser),
            dataDir() / "given" / "deep");
  EXPECT_TRUE(fs::is_directory(dataDir() / "given" / "deep"));
  EXPECT_EQ(engine::FileService::PrepareDataFolder({}, perUser), dataDir() / "env");
  EXPECT_EQ(asked, 0);
  ::unsetenv("THIMBLEWORTH_DATA_DIR");
  EXPECT_EQ(engine::FileService::PrepareDataFolder({}, perUser), dataDir() / "user");
  EXPECT_EQ(asked, 1);

  disk.WriteDurably(dataDir() / "plain", "x");
  EXPECT_THROW(engine::FileService::PrepareDataFolder(dataDir() / "plain", nullptr), std::system_error);
  if (saved) ::setenv("THIMBLEWORTH_DATA_DIR", previous.c_str(), 1);
}

}  // namespace
