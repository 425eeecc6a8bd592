// Save files: hook order, the existing-file policies, file configurations, and failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "VelkorTools/Core/Save/SaveData.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace SaveTests {

using VelkorTools::Core::Save::FileConfiguration;
using VelkorTools::Core::Save::SaveData;
using VelkorTools::Core::Save::SerializationManager;
using Mode = SerializationManager::ExistingFileResolveMode;

// Writes and reads small save objects in a temporary data folder and checks three things together:
// the file on disk, the hooks that ran and the lines that were logged. Progress keeps a journal of
// its hooks, so their order can be compared as a list. Some tests go through the object's own Save
// and Load, which run the hooks; others call SerializationManager directly with a path and a
// policy for existing files. Log captures are created just before the calls they watch, so that
// the number of lines can be checked exactly.
class Progress : public SaveData<Progress> {
 public:
  static void Describe(engine::TypeBuilder<Progress>& type) {
    type.Name("SaveTests.Progress");
    type.Field("score", &Progress::score);
    type.Field("name", &Progress::name);
  }
  int score = 0;
  std::string name = "first";
  // Not described to the type builder, unlike score and name, so it isn't part of the saved data
  // and a load leaves the journal as it is.
  std::vector<std::string> hooks;

 protected:
  // Only journals the call and leaves the fields alone. That is why score still has its old value
  // after a failed load in the tests below, though the reset ran.
  void ResetData() override { hooks.push_back("Reset"); }
  void OnBeforeSave() override { hooks.push_back("BeforeSave"); }
  void OnAfterSave() override { hooks.push_back("AfterSave"); }
  void OnBeforeLoad() override { hooks.push_back("BeforeLoad"); }
  void OnAfterLoad() override { hooks.push_back("AfterLoad"); }
};

class SaveTest : public ::testing::Test {
 protected:
  // The folder carries the name of the running test, so tests don't see each other's files, and it
  // is emptied first in case an earlier run left something behind. Pointing the data folder at it
  // makes a save created as "progress" end up at P("progress.save").
  void SetUp() override {
    m_folder = std::filesystem::path(::testing::TempDir()) /
               (std::string("qel-savefiles-") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    engine::FileSystem::SetDataFolder(m_folder.string());
    engine::TypeRegistry::Global().Register<Progress>();
  }
  // The data folder is set through a static call and would outlast the fixture, so it is changed
  // back before the directory it points to is removed.
  void TearDown() override {
    engine::FileSystem::SetDataFolder("");
    std::filesystem::remove_all(m_folder);
  }
  std::string P(const std::string& name) const { return (m_folder / name).string(); }
  // The content is no valid save; these files only have to exist.
  void Touch(const std::string& name) const { engine::FileSystem::WriteTextAtomic(P(name), "x"); }
  engine::Engine engine;
  std::filesystem::path m_folder;
};

// Every line that was logged starts with "[Save] ", and there are that many.
void ExpectEveryLineIsASaveMessage(const engine::LogCapture& capture, size_t lines) {
  EXPECT_EQ(capture.Entries().size(), lines);
  for (const engine::LogEntry& entry : capture.Entries()) EXPECT_EQ(entry.message.rfind("[Save] ", 0), 0u) << entry.message;
}

TEST_F(SaveTest, HookOrderAndALoadOfAFileThatLacksMembers) {
  Progress* p = Progress::Create("progress");
  p->score = 5;
  p->Save();
  EXPECT_TRUE(engine::FileSystem::FileExists(P("progress.save")));
  // Replaces the saved file with one that has no name and one member the type doesn't know. The
  // load must take score 9, skip the unknown member and leave name as it is in memory, "kept" and
  // not the initial "first".
  engine::FileSystem::WriteTextAtomic(P("progress.save"), "{\"score\":9,\"unknown\":1}");
  p->name = "kept";
  EXPECT_TRUE(p->Load());
  EXPECT_EQ(p->score, 9);
  EXPECT_EQ(p->name, "kept");
  // A successful load runs no Reset; that hook belongs to the failing paths.
  EXPECT_EQ(p->hooks, (std::vector<std::string>{"BeforeSave", "AfterSave", "BeforeLoad", "AfterLoad"}));
}

TEST_F(SaveTest, LoadWithoutAFileResetsAndStillRunsTheAfterLoadHook) {
  engine::LogCapture capture;
  Progress* p = Progress::Create("missing");
  p->score = 3;
  EXPECT_FALSE(p->Load());
  EXPECT_EQ(p->score, 3);
  // Load returns false here, yet AfterLoad still runs, after the reset. Code in that hook can't
  // take it as a sign that a file was read.
  EXPECT_EQ(p->hooks, (std::vector<std::string>{"BeforeLoad", "Reset", "AfterLoad"}));
  EXPECT_TRUE(capture.Contains(engine::LogType::Warning,
                               "[Save] Error, can not load from path " + P("missing.save") + ", file does not exist"));
  p->DeleteFile();  // no file: nothing happens, nothing is logged
  EXPECT_EQ(capture.Entries().size(), 1u);
}

TEST_F(SaveTest, AFailedWriteIsLoggedAndSkipsTheAfterSaveHook) {
  // A folder where the file should be: the final rename fails even for root.
  std::filesystem::create_directories(m_folder / "blocked.save" / "inside");
  engine::LogCapture capture;
  Progress* p = Progress::Create("blocked");
  p->Save();
  // BeforeSave runs ahead of the write, so it has happened even though the write failed; only
  // AfterSave depends on success.
  EXPECT_EQ(p->hooks, std::vector<std::string>{"BeforeSave"});
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "[Save] Error, fail to write file at " + P("blocked.save")));
  // The failed save must leave what stood in its way untouched, contents included.
  EXPECT_TRUE(std::filesystem::is_directory(m_folder / "blocked.save" / "inside"));
  ExpectEveryLineIsASaveMessage(capture, 2);  // the failure, then the file system's reason
}

TEST_F(SaveTest, AnUnreadableFileLogsTheExactTextThenItsReasonOnALineOfItsOwn) {
  // JSON that breaks off after the colon, so the file exists but can't be parsed.
  engine::FileSystem::WriteTextAtomic(P("broken.save"), "{\"score\":");
  engine::LogCapture capture;
  Progress* p = Progress::Create("broken");
  p->score = 4;
  EXPECT_FALSE(p->Load());
  EXPECT_EQ(p->score, 4);
  EXPECT_EQ(p->hooks, (std::vector<std::string>{"BeforeLoad", "Reset", "AfterLoad"}));
  // Asserted, since the entries are read by index next. Entry 1 holds the reason; its wording
  // isn't compared, only its prefix by the last check.
  ASSERT_EQ(capture.Entries().size(), 3u);
  EXPECT_EQ(capture.Entries()[0].message, "[Save] Error, fail to load file at " + P("broken.save"));
  // Then the file is set aside, so the next save can't overwrite it.
  EXPECT_EQ(capture.Entries()[2].message, "[Save] The unreadable save " + P("broken.save") + " is kept as " +
                                              P("broken.save.corrupt") + "; starting from the defaults");
  ExpectEveryLineIsASaveMessage(capture, 3);
}

TEST_F(SaveTest, ExistingFilePolicies) {
  Touch("b.save");
  Touch("c_0007.save");
  struct Case {
    Mode mode;
    std::string path;
    bool result;
    std::string resolved;
  };
  // Replace keeps the path. Increment keeps a free path too; for a taken one it appends _0001, or
  // counts up a number already there: c_0007 gives c_0008, still four digits wide. Ignore answers
  // false even though absent.save doesn't exist, but still fills in the resolved path.
  const std::vector<Case> cases{
      {Mode::Replace, P("b.save"), true, P("b.save")},
      {Mode::Ignore, P("absent.save"), false, P("absent.save")},
      {Mode::Increment, P("absent.save"), true, P("absent.save")},
      {Mode::Increment, P("b.save"), true, P("b_0001.save")},
      {Mode::Increment, P("c_0007.save"), true, P("c_0008.save")},
  };
  for (const Case& c : cases) {
    std::string resolved;
    EXPECT_EQ(SerializationManager::ResolveExistingFile(c.mode, c.path, resolved), c.result) << c.path;
    EXPECT_EQ(resolved, c.resolved);
  }
}

// A save's own Save() always replaces its file, so only a direct write meets a refusing policy; the
// save manager's write passes no result on.
TEST_F(SaveTest, TheIgnorePolicyRefusesAWriteEvenWithoutAFileAndWritesNothing) {
  engine::LogCapture capture;
  Progress* p = Progress::Create();
  EXPECT_FALSE(SerializationManager::SaveToJson(*p, P("x.save"), Mode::Ignore));
  EXPECT_EQ(capture.Entries().size(), 1u);
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "[Save] Error, can not solve conflict with file path name " + P("x.save")));
  VelkorTools::Core::Save::SaveManager<Progress>::Save(*p, P("y.save"), Mode::Ignore);
  EXPECT_EQ(capture.Entries().size(), 2u);
  EXPECT_FALSE(engine::FileSystem::FileExists(P("x.save")));
  EXPECT_FALSE(engine::FileSystem::FileExists(P("y.save")));
  // A refused write runs no hooks by either route, not even BeforeSave.
  EXPECT_TRUE(p->hooks.empty());
}

TEST_F(SaveTest, FileConfigurations) {
  // The first iteration is the bare name and numbering starts at 2. Four digits is the least width
  // and not a limit: 2 becomes 0002, 12345 stays whole.
  EXPECT_EQ(FileConfiguration::GetFileIterationName("mySave", 1), "mySave");
  EXPECT_EQ(FileConfiguration::GetFileIterationName("mySave", 2), "mySave_0002");
  EXPECT_EQ(FileConfiguration::GetFileIterationName("mySave", 12345), "mySave_12345");
  // The path is split into directory, name and extension, with the dot stored in neither of the
  // last two; GetFilePath puts them together again.
  const FileConfiguration full("/x/y/game.save");
  EXPECT_EQ(full.directory, "/x/y");
  EXPECT_EQ(full.fileName, "game");
  EXPECT_EQ(full.fileExtension, "save");
  EXPECT_EQ(full.GetFilePath(), "/x/y/game.save");
  EXPECT_EQ(FileConfiguration("/x/noext").fileExtension, "");
  const FileConfiguration relative(FileConfiguration::DirectoryMode::RelativeToPersistentDataPath, "", "QelSave", "save");
  EXPECT_EQ(relative.GetFilePath(), P("QelSave.save"));
  Touch("slot.save");
  // The existing slot.save counts as iteration 1, so the next one is slot_0002. The Increment
  // policy numbers differently: there the first file beside b.save is b_0001.
  const FileConfiguration next = FileConfiguration::CreateIterationFrom(
      FileConfiguration(FileConfiguration::DirectoryMode::RelativeToPersistentDataPath, "", "slot", "save"), -1);
  EXPECT_EQ(next.GetFilePath(), P("slot_0002.save"));
}

}  // namespace SaveTests

namespace SaveTests {

TEST_F(SaveTest, TheByteStreamFormReadsBackANewObjectAndReportsItsFailures) {
  Progress* p = Progress::Create();
  p->score = 12;
  p->name = "deep";
  ASSERT_TRUE(SerializationManager::SaveToBinary(*p, P("sub/progress.bin"), Mode::Replace));  // makes the folder
  // The caller names no type and gets a DataAsset back, so the class has to come from the stream
  // itself; the cast below checks that it was Progress.
  engine::DataAsset* read = SerializationManager::LoadFromBinary(P("sub/progress.bin"));
  auto* back = dynamic_cast<Progress*>(read);
  ASSERT_NE(back, nullptr);
  EXPECT_NE(back, p);
  EXPECT_EQ(back->score, 12);
  EXPECT_EQ(back->name, "deep");

  engine::LogCapture capture;
  EXPECT_EQ(SerializationManager::LoadFromBinary(P("absent.bin")), nullptr);
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "[Save] Error, can not load from path " + P("absent.bin")));
  std::string bytes;
  ASSERT_TRUE(engine::FileSystem::ReadText(P("sub/progress.bin"), bytes));
  // One byte too few, only the first four letters, text of the other format, and one byte too
  // many. The last case shows that the reader also refuses data left over after a complete object.
  const std::vector<std::string> damaged{bytes.substr(0, bytes.size() - 1), "QSAV", "{\"score\":1}",
                                         bytes + "x"};
  for (const std::string& broken : damaged) {
    engine::FileSystem::WriteTextAtomic(P("broken.bin"), broken);
    // Cleared in each round, so that the two expected lines belong to this file alone.
    capture.Clear();
    EXPECT_EQ(SerializationManager::LoadFromBinary(P("broken.bin")), nullptr) << broken.size();
    ASSERT_EQ(capture.Entries().size(), 2u);
    EXPECT_EQ(capture.Entries()[0].message, "[Save] Error, fail to load file at " + P("broken.bin"));
  }
  capture.Clear();
  // The byte stream form follows the same policy as the JSON form: Ignore refuses although
  // other.bin doesn't exist.
  EXPECT_FALSE(SerializationManager::SaveToBinary(*p, P("other.bin"), Mode::Ignore));
  EXPECT_TRUE(capture.Contains(engine::LogType::Error, "[Save] Error, can not solve conflict with file path name"));
}

}  // namespace SaveTests
