// A child process saves the game and its preferences in a loop and is killed with SIGKILL at random
// moments, two hundred times. After each kill every file reads back whole, holding the previous or the new
// content; the temporaries that killed writes leave behind are counted and removed by the next start.
#include <gtest/gtest.h>
#include <signal.h>

#include <random>
#include <thread>

#include "ChildProcess.h"
#include "CindralX/CindralX.h"
#include "_Game/Scripts/StandardSaveData.h"
#include "engine/core/Engine.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Preferences.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using Qel::StandardSaveData;
using namespace reliability_test;

constexpr const char* c_counterKey = "KillTest.Counter";
constexpr const char* c_blobKey = "KillTest.Blob";
constexpr int c_kills = 200;

// The save and the preference blob that step `counter` writes; their sizes change from step to step, so a
// torn or mixed file can't pass for a whole one.
void FillSave(StandardSaveData& save, int counter) {
  save.CreateDefault();
  save.NewLevel(std::string(static_cast<size_t>(1 + counter % 40), static_cast<char>('a' + counter % 26)));
  save.UpdateFillBoxValue(counter);
}

std::vector<int32_t> BlobFor(int counter) {
  std::vector<int32_t> blob(static_cast<size_t>(counter % 30));
  for (size_t i = 0; i < blob.size(); ++i) blob[i] = counter * static_cast<int32_t>(i + 1);
  return blob;
}

// The child: starts as the game does (stale temporaries removed, save loaded), tells the parent it is in
// its loop, then saves step after step until it is killed.
[[noreturn]] void SaveUntilKilled(const std::string& folder, int readyPipe) {
  engine::FileSystem::SetDataFolder(folder);
  engine::Engine engine;
  engine::FileSystem::RemoveStaleTemporaries(folder);
  engine::TypeRegistry::Global().Register<StandardSaveData>();
  StandardSaveData* save = StandardSaveData::Create("QelSave");
  int counter = save->Load() ? save->FillBoxValue() : 0;
  const char ready = 1;
  if (::write(readyPipe, &ready, 1) != 1) ::_exit(3);
  for (;;) {
    ++counter;
    FillSave(*save, counter);
    save->Save();
    engine::Preferences::SetInt(c_counterKey, counter);
    CindralX::SetIntArray(c_blobKey, BlobFor(counter));
    engine::Preferences::Save();
  }
}

struct FilesAfterKill {
  int saveCounter = 0;  // 0: no save written yet
  int prefsCounter = 0;
};

// Reads both files back the way the game does and checks each is whole.
FilesAfterKill CheckFiles(const ScratchDataFolder& folder) {
  FilesAfterKill seen;
  engine::FileSystem::SetDataFolder(folder.Path());
  engine::Engine engine;  // reads the preference file; a malformed one would be set aside
  EXPECT_FALSE(engine::FileSystem::Exists(folder.File("prefs.json.corrupt")));
  EXPECT_FALSE(engine::FileSystem::Exists(folder.File("QelSave.save.corrupt")));
  engine::TypeRegistry::Global().Register<StandardSaveData>();
  if (engine::FileSystem::FileExists(folder.File("QelSave.save"))) {
    StandardSaveData* save = StandardSaveData::Create("QelSave");
    EXPECT_TRUE(save->Load());
    seen.saveCounter = save->FillBoxValue();
    StandardSaveData* expected = StandardSaveData::Create();
    FillSave(*expected, seen.saveCounter);
    std::string text;
    engine::FileSystem::ReadText(folder.File("QelSave.save"), text);
    EXPECT_EQ(text, engine::JsonWriter::ToJson(*expected));
  }
  seen.prefsCounter = engine::Preferences::GetInt(c_counterKey, 0);
  if (seen.prefsCounter > 0) {
    EXPECT_EQ(CindralX::GetIntArray(c_blobKey), BlobFor(seen.prefsCounter));
  }
  return seen;
}

TEST(KillDuringWriteTest, EveryFileIsWholeAfterTwoHundredKills) {
  ScratchDataFolder folder("kill");
  std::mt19937 random(24);
  // A write with its flush takes from microseconds (a RAM disk) to tens of milliseconds (a busy disk).
  std::uniform_int_distribution<int> delayMicroseconds(0, 15000);
  FilesAfterKill before;
  int killsWithTemporaries = 0, temporariesLeft = 0;
  for (int kill = 0; kill < c_kills; ++kill) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
      ::close(ready[0]);
      SaveUntilKilled(folder.Path(), ready[1]);
    }
    ::close(ready[1]);
    char byte = 0;
    ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the child did not reach its save loop";
    ::close(ready[0]);
    std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped on its own";

    const std::vector<std::string> temporaries = TemporariesIn(folder.Path());
    if (!temporaries.empty()) ++killsWithTemporaries;
    temporariesLeft += static_cast<int>(temporaries.size());
    EXPECT_LE(temporaries.size(), 2u) << "the previous start left temporaries behind";

    const FilesAfterKill after = CheckFiles(folder);
    // The previous content or a newer one, never an older one; the preferences are written after the save.
    EXPECT_GE(after.saveCounter, before.saveCounter) << "kill " << kill;
    EXPECT_GE(after.prefsCounter, before.prefsCounter) << "kill " << kill;
    EXPECT_LE(after.prefsCounter, after.saveCounter) << "kill " << kill;
    before = after;
    if (HasFailure()) return;
  }
  // The next start removes what the last kill left.
  engine::FileSystem::RemoveStaleTemporaries(folder.Path());
  EXPECT_TRUE(TemporariesIn(folder.Path()).empty());
  EXPECT_GT(before.saveCounter, 0) << "no child ever saved";
  std::printf("kill test: %d kills, %d left temporaries (%d files), last save step %d\n", c_kills,
              killsWithTemporaries, temporariesLeft, before.saveCounter);
  engine::FileSystem::SetDataFolder("");
}

}  // namespace
