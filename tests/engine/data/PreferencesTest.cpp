// The preference store: kinds, deletes, the file across engine runs, a corrupt file, refused sets.
#include <gtest/gtest.h>

#include "DataFixtures.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Preferences.h"

using namespace engine;
using namespace data_test;

namespace {

TEST(PreferencesTest, KindsDefaultsAndDeletes) {
  // Declared before the engine so that it outlives it: locals are destroyed in reverse order, and
  // the engine writes its preferences as it ends.
  ScratchFolder scratch;
  Engine engine;
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_EQ(Preferences::GetInt("a"), 0);
  EXPECT_EQ(Preferences::GetInt("a", 7), 7);
  EXPECT_TRUE(Preferences::SetInt("a", 5));
  EXPECT_TRUE(Preferences::HasKey("a"));
  // Another kind reads as the default; a set replaces the kind.
  EXPECT_EQ(Preferences::GetString("a", "none"), "none");
  EXPECT_EQ(Preferences::GetFloat("a", 1.5f), 1.5f);
  EXPECT_TRUE(Preferences::SetString("a", "text"));
  EXPECT_TRUE(Preferences::HasKey("a"));
  // The text replaced the integer, so the old 5 is gone and the caller's default comes back. A key
  // holds one kind at a time.
  EXPECT_EQ(Preferences::GetInt("a", -1), -1);
  EXPECT_EQ(Preferences::GetString("a"), "text");
  Preferences::SetFloat("b", 0.25f);
  Preferences::DeleteKey("a");
  EXPECT_FALSE(Preferences::HasKey("a"));
  EXPECT_TRUE(Preferences::HasKey("b"));
  Preferences::DeleteAll();
  EXPECT_FALSE(Preferences::HasKey("b"));
}

// Each inner block is one engine run. Only the file carries values from the first to the second.
TEST(PreferencesTest, SurviveAnEngineRestart) {
  ScratchFolder scratch;
  {
    Engine engine;
    Preferences::SetInt("SessionCount", 3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("AppVersion", "1.2.3 ✓");
    // Not saved explicitly: the engine's end writes it.
  }
  EXPECT_TRUE(FileSystem::FileExists(PreferenceStore::FilePath()));
  {
    Engine engine;
    EXPECT_EQ(Preferences::GetInt("SessionCount"), 3);
    // Compared without tolerance: the float must come back from the file exactly as it was set.
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("AppVersion"), "1.2.3 ✓");
    Preferences::DeleteKey("volume");
    Application::Quit();
    // The file is read while this engine is still alive, so the deletion must have been written by
    // the quit step and not by the engine's end.
    engine.Step();  // the quit writes the file
    std::string text;
    ASSERT_TRUE(FileSystem::ReadText(PreferenceStore::FilePath(), text));
    EXPECT_EQ(text.find("volume"), std::string::npos);
  }
}

// The texts fail for different reasons: broken syntax, an integer given as text, two kinds for one
// key, 3000000000 above the 32-bit maximum of 2147483647, and an array where an object belongs.
// One bad entry condemns the whole file.
TEST(PreferencesTest, CorruptFileIsSetAsideAndTheStoreStartsEmpty) {
  ScratchFolder scratch;
  const char* files[] = {"{not json", R"({"a":{"int":"5"}})", R"({"a":{"int":5,"float":1}})", R"({"a":{"int":3000000000}})", "[]"};
  for (const char* content : files) {
    FileSystem::Delete(PreferenceStore::FilePath() + ".corrupt");  // each case starts with no copy aside
    scratch.WriteFile(PreferenceStore::FilePath(), content);
    // The file and the log capture are both in place before the engine starts, so the engine finds
    // this content and its warning is caught.
    LogCapture log;
    Engine engine;
    EXPECT_FALSE(Preferences::HasKey("a")) << content;
    EXPECT_TRUE(log.Contains(LogType::Warning, "prefs.json.corrupt")) << content;
    std::string kept;
    ASSERT_TRUE(FileSystem::ReadText(PreferenceStore::FilePath() + ".corrupt", kept));
    EXPECT_EQ(kept, content);
    // The bad file was moved, not copied, so its text survives only under the ".corrupt" name.
    EXPECT_FALSE(FileSystem::Exists(PreferenceStore::FilePath()));
  }
}

TEST(PreferencesTest, ARefusedSetChangesNothing) {
  ScratchFolder scratch;
  Engine engine;
  Preferences::SetString("blob", "old");
  // The function returns true for a key whose sets must fail. It is installed after "old" is
  // stored, so there is a value to preserve.
  Preferences::Store().SetFailureInjection([](const std::string& key) { return key == "blob"; });
  LogCapture log;
  EXPECT_FALSE(Preferences::SetString("blob", "new"));
  // A refused set of another kind must not clear the stored text either. Each refusal logs one
  // error, which makes the two counted below, and "other" is unaffected.
  EXPECT_FALSE(Preferences::SetInt("blob", 1));
  EXPECT_EQ(Preferences::GetString("blob"), "old");
  EXPECT_TRUE(Preferences::SetInt("other", 1));
  EXPECT_EQ(log.Count(LogType::Error), 2);
}

}  // namespace
