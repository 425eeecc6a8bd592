// The game's save: defaults, run bookkeeping, the exact file text, and reading it back.
#include <gtest/gtest.h>

#include <filesystem>

#include "_Game/Scripts/StandardSaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using Qel::StandardSaveData;
using Status = StandardSaveData::ERunStatus;

// Drives the save through its public calls and compares the result with the exact file text, the
// getters and the captured log. Each test works in its own data folder, where a save created as
// QelSave is stored as QelSave.save. Some tests write that file through Save and read it with a
// second object; others plant a damaged or out-of-range text first and check what Load accepts,
// repairs or sets aside. CreateDefault gives a known starting point, NewLevel opens a run, and
// UpdateCurrentLevel closes it and moves the level and round numbers.
class StandardSaveDataTest : public ::testing::Test {
 protected:
  // The folder name joins the seed and the test name, so tests of one run don't share files. A
  // later run can arrive at the same name, hence the removal first. The folder is not created
  // here, which leaves that to the first Save or to the test.
  void SetUp() override {
    m_folder = std::filesystem::path(::testing::TempDir()) /
               ("qel-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_folder);
    engine::FileSystem::SetDataFolder(m_folder.string());
    engine::TypeRegistry::Global().Register<StandardSaveData>();
  }
  void TearDown() override {
    engine::FileSystem::SetDataFolder("");
    std::filesystem::remove_all(m_folder);
  }
  // The read's result is ignored, so a file that can't be read shows up as a text mismatch in the
  // caller.
  std::string FileText() {
    std::string text;
    engine::FileSystem::ReadText((m_folder / "QelSave.save").string(), text);
    return text;
  }
  engine::Engine engine;
  std::filesystem::path m_folder;
};

TEST_F(StandardSaveDataTest, DefaultSaveTextHasItsMembersInDeclaredOrder) {
  StandardSaveData* save = StandardSaveData::Create("QelSave");
  save->CreateDefault();
  save->Save();  // creates the missing folder
  // The whole text is compared, so adding, renaming or reordering a saved member fails here. The
  // level and round numbers start at 1, while the real level index starts at 0.
  EXPECT_EQ(FileText(),
            "{\"m_coins\":0,\"m_firstTime\":true,\"m_levels\":[],\"m_lowerMergeLevels\":1,\"m_fillBoxValue\":0,"
            "\"m_realLevelIndex\":0,\"m_fakeLevelIndex\":1,\"m_roundIndex\":1}");
}

TEST_F(StandardSaveDataTest, RunBookkeepingAcrossAWriteAndARead) {
  StandardSaveData* save = StandardSaveData::Create("QelSave");
  save->CreateDefault();
  save->NewLevel("A");
  save->UpdateCurrentLevel(Status::WON, 30.0f);
  save->NewLevel("B");
  save->NewLevel("A");
  save->UpdateCurrentLevel(Status::WON, 10.0f);
  save->Save();
  // A has one entry with two runs: 30 + 10 gives a total of 40 and an average of 20, and its
  // current run index is 1. B was opened but not updated, so its run stays unplayed with status 0.
  // The two wins take the level and round numbers from 1 to 3.
  EXPECT_EQ(FileText(),
            "{\"m_coins\":0,\"m_firstTime\":true,\"m_levels\":["
            "{\"m_name\":\"A\",\"m_nbRuns\":2,\"m_totalDuration\":40.0,\"m_averageDuration\":20.0,\"m_nbUnplayed\":0,"
            "\"m_nbWon\":2,\"m_nbLost\":0,\"m_nbCancel\":0,\"m_nbSkip\":0,"
            "\"m_runs\":[{\"status\":1,\"duration\":30.0},{\"status\":1,\"duration\":10.0}],\"m_currentRunIndex\":1},"
            "{\"m_name\":\"B\",\"m_nbRuns\":1,\"m_totalDuration\":0.0,\"m_averageDuration\":0.0,\"m_nbUnplayed\":1,"
            "\"m_nbWon\":0,\"m_nbLost\":0,\"m_nbCancel\":0,\"m_nbSkip\":0,"
            "\"m_runs\":[{\"status\":0,\"duration\":0.0}],\"m_currentRunIndex\":0}],"
            "\"m_lowerMergeLevels\":1,\"m_fillBoxValue\":0,\"m_realLevelIndex\":0,\"m_fakeLevelIndex\":3,"
            "\"m_roundIndex\":3}");

  // A second object under the same name has nothing in memory, so what it shows was read from the
  // file.
  StandardSaveData* back = StandardSaveData::Create("QelSave");
  ASSERT_TRUE(back->Load());
  ASSERT_EQ(back->Levels().size(), 2u);
  EXPECT_EQ(back->Levels()[0].m_runs.size(), 2u);
  EXPECT_EQ(back->FakeLevelIndex(), 3);
  back->NewLevel("A");  // the next run goes after the restored ones
  // A had runs 0 and 1, so the new one gets index 2 and the run count becomes 3, continuing the
  // restored count rather than starting over.
  EXPECT_EQ(back->Levels()[0].m_currentRunIndex, 2);
  EXPECT_EQ(back->Levels()[0].NbRuns(), 3);
}

// Each row closes one run on a fresh save, where both numbers start at 1. A win raises both; a
// loss raises the round alone. A skip raises the round and moves the level by the sign of its
// duration: 1 leads to level 2, while -1 would lead to 0 and is held at 1. Canceled and unplayed
// runs move neither number.
TEST_F(StandardSaveDataTest, EachRunStatusMovesTheLevelNumberAndTheRoundItsOwnWay) {
  struct Case {
    Status status;
    float duration;
    int fakeLevel, round, won, cancel, skip, unplayed;
  };
  const Case cases[] = {
      {Status::WON, 30.0f, 2, 2, 1, 0, 0, 0},
      {Status::LOST, 5.0f, 1, 2, 0, 0, 0, 0},
      {Status::SKIP, -1.0f, 1, 2, 0, 0, 1, 0},  // a step back from level 1 stays at 1
      {Status::SKIP, 1.0f, 2, 2, 0, 0, 1, 0},
      {Status::CANCELED, 7.0f, 1, 1, 0, 1, 0, 0},
      {Status::UNPLAYED, 7.0f, 1, 1, 0, 0, 0, 1},
  };
  for (const Case& c : cases) {
    // A new object for each row keeps the counters of one status from adding to the next. No Save
    // is called, so the file name can be left out.
    StandardSaveData* save = StandardSaveData::Create();
    save->CreateDefault();
    save->NewLevel("A");
    save->UpdateCurrentLevel(c.status, c.duration);
    const StandardSaveData::Level& level = save->Levels()[0];
    EXPECT_EQ(save->FakeLevelIndex(), c.fakeLevel) << static_cast<int>(c.status);
    EXPECT_EQ(save->RoundLevelIndex(), c.round) << static_cast<int>(c.status);
    EXPECT_EQ(level.NbWon(), c.won);
    EXPECT_EQ(level.NbCancel(), c.cancel);
    EXPECT_EQ(level.NbSkip(), c.skip);
    EXPECT_EQ(level.NbUnplayed(), c.unplayed);
    // The duration is added whatever the status, including the -1 of a backward skip.
    EXPECT_FLOAT_EQ(level.TotalDuration(), c.duration);
  }
}

TEST_F(StandardSaveDataTest, MissingFileResetsAndCorruptFileLeavesEverythingAsItWas) {
  engine::LogCapture capture;
  StandardSaveData* save = StandardSaveData::Create("QelSave");
  save->CreateDefault();
  // A missing file makes Load return false with a warning, whereas the unreadable one further down
  // is reported as an error.
  EXPECT_FALSE(save->Load());
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "[Save] Error, can not load from path"));
  save->NewLevel("A");
  save->Save();

  // This is well-formed JSON with text where a number belongs, so it gets past the parser and
  // fails on the member's type.
  engine::FileSystem::WriteTextAtomic((m_folder / "QelSave.save").string(), "{\"m_coins\":\"many\"}");
  StandardSaveData* other = StandardSaveData::Create("QelSave");
  other->CreateDefault();
  other->NewLevel("Z");
  EXPECT_FALSE(other->Load());
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "[Save] Error, fail to load file at"));
  EXPECT_EQ(other->Levels()[0].Name(), "Z");  // the failed read changed nothing
}

TEST_F(StandardSaveDataTest, OutOfRangeCurrentRunIndexIsRepairedOnLoad) {
  // SetUp only removed the folder, so it has to exist before the file is written without going
  // through Save.
  engine::FileSystem::CreateFolders(m_folder.string());
  engine::FileSystem::WriteTextAtomic(
      (m_folder / "QelSave.save").string(),
      "{\"m_levels\":[{\"m_name\":\"A\",\"m_nbRuns\":1,\"m_runs\":[{\"status\":0,\"duration\":0.0}],"
      "\"m_currentRunIndex\":5}],\"m_fakeLevelIndex\":4}");
  engine::LogCapture capture;
  StandardSaveData* save = StandardSaveData::Create("QelSave");
  save->CreateDefault();
  ASSERT_TRUE(save->Load());
  // With a single run the only valid index is 0, so 5 is brought back to 0 and the warning quotes
  // the rejected value.
  EXPECT_EQ(save->Levels()[0].m_currentRunIndex, 0);
  EXPECT_EQ(save->FakeLevelIndex(), 4);  // nothing else lost
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "current run index 5"));
}

TEST_F(StandardSaveDataTest, AnUnreadableSaveIsSetAsideAndSurvivesTheNextSave) {
  struct Case { const char* what; std::string bytes; };
  // The garbage string is built with an explicit length of 6 because it begins with a zero byte:
  // without the length it would end there and repeat the empty case. 4294967296 is 2 to the power
  // of 32, one more than even an unsigned 32-bit integer can hold.
  const Case cases[] = {
      {"truncated", "{\"m_coins\":0,\"m_firstTime\":true,\"m_levels\":[{\"m_na"},
      {"empty", ""},
      {"garbage", std::string("\x00\xff\x13qel", 6)},
      {"a member of the wrong type", "{\"m_fakeLevelIndex\":\"7\"}"},
      {"a member past the integer range", "{\"m_fakeLevelIndex\":4294967296}"},
  };
  const std::string file = (m_folder / "QelSave.save").string();
  for (const Case& c : cases) {
    // Clearing the folder removes the previous case's .corrupt file, which could otherwise satisfy
    // the checks below.
    std::filesystem::remove_all(m_folder);
    engine::FileSystem::CreateFolders(m_folder.string());
    engine::FileSystem::WriteTextAtomic(file, c.bytes);
    engine::LogCapture capture;
    StandardSaveData* save = StandardSaveData::Create("QelSave");
    EXPECT_FALSE(save->Load()) << c.what;
    save->CreateDefault();
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, "kept as " + file + ".corrupt")) << c.what;
    save->NewLevel("L01");
    save->UpdateCurrentLevel(Status::WON, 12.0f);
    save->Save();  // what a win does
    std::string kept;
    ASSERT_TRUE(engine::FileSystem::ReadText(file + ".corrupt", kept)) << c.what;
    // The copy has to match byte for byte. For the empty case the assertion above carries the
    // weight, since it requires the file to exist.
    EXPECT_EQ(kept, c.bytes) << c.what;
    // A win from the defaults takes level 1 to 2. Had the quoted 7 been accepted as a number, the
    // same win would have written 8.
    EXPECT_NE(FileText().find("\"m_fakeLevelIndex\":2"), std::string::npos) << c.what;
  }
}

TEST_F(StandardSaveDataTest, OutOfRangeValuesAreRepairedOnLoadWithAWarningEach) {
  struct Case { const char* text; const char* member; int fake, round, lower, fill, real; };
  // The level number, round and merge level are capped at 1000000000, and the merge level is
  // raised from 0 to 1. A level number below 1 becomes 1, a negative fill value becomes 0, and
  // real level index 7 returns to 0 in a text that holds no levels. In the row with -3 and 9, the
  // valid round survives the repair of its neighbour.
  const Case cases[] = {
      {"{\"m_fakeLevelIndex\":2147483647}", "m_fakeLevelIndex", 1000000000, 1, 1, 0, 0},
      {"{\"m_fakeLevelIndex\":-2147483648}", "m_fakeLevelIndex", 1, 1, 1, 0, 0},
      {"{\"m_fakeLevelIndex\":-3,\"m_roundIndex\":9}", "m_fakeLevelIndex", 1, 9, 1, 0, 0},
      {"{\"m_roundIndex\":2147483647}", "m_roundIndex", 1, 1000000000, 1, 0, 0},
      {"{\"m_lowerMergeLevels\":0}", "m_lowerMergeLevels", 1, 1, 1, 0, 0},
      {"{\"m_lowerMergeLevels\":2147483647}", "m_lowerMergeLevels", 1, 1, 1000000000, 0, 0},
      {"{\"m_fillBoxValue\":-1}", "m_fillBoxValue", 1, 1, 1, 0, 0},
      {"{\"m_realLevelIndex\":7}", "m_realLevelIndex", 1, 1, 1, 0, 0},
  };
  for (const Case& c : cases) {
    engine::FileSystem::CreateFolders(m_folder.string());
    engine::FileSystem::WriteTextAtomic((m_folder / "QelSave.save").string(), c.text);
    engine::LogCapture capture;
    StandardSaveData* save = StandardSaveData::Create("QelSave");
    save->CreateDefault();
    ASSERT_TRUE(save->Load()) << c.text;
    // Exactly one warning also means that members absent from the text keep their defaults without
    // a message.
    EXPECT_EQ(capture.Count(engine::LogType::Warning), 1) << c.text;
    EXPECT_TRUE(capture.Contains(engine::LogType::Warning, c.member)) << c.text;
    EXPECT_EQ(save->FakeLevelIndex(), c.fake) << c.text;
    EXPECT_EQ(save->RoundLevelIndex(), c.round) << c.text;
    EXPECT_EQ(save->LowerMergeLevel(), c.lower) << c.text;
    EXPECT_EQ(save->FillBoxValue(), c.fill) << c.text;
    EXPECT_EQ(save->RealLevelIndex(), c.real) << c.text;
    // Playing on from a repaired save counts without overflow (the sanitizer build checks).
    save->NewLevel("L01");
    save->UpdateCurrentLevel(Status::WON, 1.0f);
    // The cap leaves room to count: 1000000000 becomes 1000000001, well inside a 32-bit integer,
    // while an unrepaired 2147483647 would overflow on this win.
    EXPECT_EQ(save->FakeLevelIndex(), c.fake + 1) << c.text;
  }
}

}  // namespace
