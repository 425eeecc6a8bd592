// Saving onto a full disk or into a read-only folder: the save fails with its log line, the game goes on,
// and the file that was there stays as it was. The full disk is a file-size limit in a child process
// (SIGXFSZ ignored, so writes fail with EFBIG); permissions stop nothing for root, so the read-only case
// is skipped there.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include "ChildProcess.h"
#include "_Game/Scripts/StandardSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using Qel::StandardSaveData;
using namespace reliability_test;

constexpr const char* c_storedSave = R"({"m_fakeLevelIndex":3,"m_roundIndex":3})";
constexpr const char* c_storedPrefs = R"({"Volume":{"int":7}})";
constexpr rlimit c_fullDisk{64, 64};  // bytes: smaller than any save the game writes

void FillTheDisk() {
  ::signal(SIGXFSZ, SIG_IGN);
  ::setrlimit(RLIMIT_FSIZE, &c_fullDisk);
}

// Plays one win and a preference change against the stored files; 0 when every write failed as it
// should, with its log line, and the game state went on.
int SaveAWinExpectingFailure(const std::string& folder) {
  engine::FileSystem::SetDataFolder(folder);
  engine::Engine engine;
  engine::TypeRegistry::Global().Register<StandardSaveData>();
  engine::LogCapture log;
  StandardSaveData* save = StandardSaveData::Create("QelSave");
  if (!save->Load()) return 10;
  save->NewLevel("L03");
  save->UpdateCurrentLevel(StandardSaveData::ERunStatus::WON, 30.0f);
  save->Save();
  if (!save->LastSaveFailed()) return 11;
  if (!log.Contains(engine::LogType::Error, folder + "/QelSave.save")) return 12;
  if (save->FakeLevelIndex() != 4) return 13;  // play goes on from the state in memory
  engine::Preferences::SetString("PlayerName", std::string(200, 'x'));  // past the limit
  if (engine::Preferences::Save()) return 14;
  if (!log.Contains(engine::LogType::Error, folder + "/prefs.json")) return 15;
  return 0;
}

void StoreFiles(const ScratchDataFolder& folder) {
  ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(folder.File("QelSave.save"), c_storedSave));
  ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(folder.File("prefs.json"), c_storedPrefs));
}

void ExpectFilesAsStored(const ScratchDataFolder& folder) {
  std::string text;
  ASSERT_TRUE(engine::FileSystem::ReadText(folder.File("QelSave.save"), text));
  EXPECT_EQ(text, c_storedSave);
  ASSERT_TRUE(engine::FileSystem::ReadText(folder.File("prefs.json"), text));
  EXPECT_EQ(text, c_storedPrefs);
  EXPECT_TRUE(TemporariesIn(folder.Path()).empty());
}

TEST(FullDiskTest, AFailedSaveKeepsTheStoredFilesAndThePlay) {
  ScratchDataFolder folder("full-disk");
  StoreFiles(folder);
  EXPECT_EQ(RunInChild([&] {
              FillTheDisk();
              return SaveAWinExpectingFailure(folder.Path());
            }),
            0);
  ExpectFilesAsStored(folder);
}

TEST(FullDiskTest, AReadOnlyFolderKeepsTheStoredFilesAndThePlay) {
  if (::geteuid() == 0) GTEST_SKIP() << "running as root, where permissions stop no write; the full-disk case covers a failing save";
  ScratchDataFolder folder("read-only");
  StoreFiles(folder);
  ::chmod(folder.Path().c_str(), 0555);
  EXPECT_EQ(RunInChild([&] { return SaveAWinExpectingFailure(folder.Path()); }), 0);
  ::chmod(folder.Path().c_str(), 0755);
  ExpectFilesAsStored(folder);
}

// The game itself on a full disk: its summary says the save failed and it exits non-zero.
TEST(FullDiskTest, TheHeadlessRunReportsAFailedSaveAndExitsNonZero) {
  ScratchDataFolder folder("full-disk-game");
  const std::string save = R"({"m_fakeLevelIndex":1})";
  ASSERT_TRUE(engine::FileSystem::WriteTextAtomic(folder.File("QelSave.save"), save));
  int out[2];
  ASSERT_EQ(::pipe(out), 0);  // a pipe: the size limit holds only for files
  const pid_t child = ::fork();
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    ::close(out[0]);
    ::close(out[1]);
    std::freopen("/dev/null", "w", stderr);
    FillTheDisk();
    ::execl(QEL_BINARY, QEL_BINARY, "--headless", "--autoplay", "--levels", "1", "--seed", "7", "--data-dir",
            folder.Path().c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  std::string summary;
  char buffer[4096];
  for (ssize_t n; (n = ::read(out[0], buffer, sizeof(buffer))) > 0;) summary.append(buffer, static_cast<size_t>(n));
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_NE(WEXITSTATUS(status), 0);
  EXPECT_NE(summary.find("1 level won"), std::string::npos) << summary;
  EXPECT_NE(summary.find("save: FAILED, level number 2, round 2 not stored"), std::string::npos) << summary;
  std::string text;
  ASSERT_TRUE(engine::FileSystem::ReadText(folder.File("QelSave.save"), text));
  EXPECT_EQ(text, save);
}

}  // namespace
