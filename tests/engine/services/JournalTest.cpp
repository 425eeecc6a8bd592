// The journal: order, stamps, JSON lines, the file written at shutdown; the haptics presets.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/SdkServices.h"

using namespace engine;

namespace {

// Reads in binary mode so that line ends are not translated and the result can be compared byte
// for byte. A file that cannot be opened gives an empty string.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Lists the names directly inside the folder, subfolders included. They are sorted because
// directory_iterator promises no order. The folder must exist, or the iterator throws.
std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

// Removes what an earlier run left but does not create the folder. The tests that write a journal
// there therefore also show that the writer creates it.
std::filesystem::path ScratchFolder(const std::string& name) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / ("qel-services-" + name);
  std::filesystem::remove_all(folder);
  return folder;
}

TEST(JournalTest, RecordsEveryCallInOrderAcrossServicesWithTimeAndFrame) {
  Engine engine;
  SdkServices& sdk = engine.GetService<SdkServices>();
  sdk.Analytics().Initialize();
  engine.RunFrames(3);
  sdk.Haptics().PlayPreset(HapticPreset::LightImpact);
  sdk.Attribution().SendEvent("af_app_session", {{"af_session", ""}});
  // Widened to double, 0.1f would print as 0.10000000149011612; the last line checked below
  // expects plain 0.1.
  sdk.Analytics().DesignEvent("custom_merge:2", 0.1f);
  const std::vector<JournalEntry>& entries = sdk.Journal().Entries();
  // An ASSERT, since the entries are indexed below.
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].service, "analytics");
  EXPECT_EQ(entries[0].frame, 0);
  EXPECT_EQ(entries[1].service, "haptics");
  EXPECT_EQ(entries[1].frame, 3);
  // Three frames of 1/60 s are 0.05 s, the time that also appears in the JSON lines below.
  EXPECT_NEAR(entries[1].time, 3.0 / 60.0, 1e-6);
  // An empty service name selects the calls of all services, in the order they were made.
  EXPECT_EQ(sdk.Journal().CallsOf(""),
            (std::vector<std::string>{"Initialize", "PlayPreset", "SendEvent", "DesignEvent"}));
  EXPECT_EQ(sdk.Journal().CallsOf("analytics"), (std::vector<std::string>{"Initialize", "DesignEvent"}));
  // One compact JSON object per line; floats as their shortest text.
  std::istringstream lines(sdk.Journal().ToJsonLines());
  std::string line;
  std::vector<std::string> all;
  while (std::getline(lines, line)) all.push_back(line);
  ASSERT_EQ(all.size(), 4u);
  // The comparison is of raw text, so it also fixes the order of the keys and the absence of
  // spaces.
  EXPECT_EQ(
      all[1],
      R"({"time":0.05,"frame":3,"service":"haptics","call":"PlayPreset","args":{"preset":4,"name":"LightImpact"}})");
  EXPECT_EQ(
      all[3],
      R"({"time":0.05,"frame":3,"service":"analytics","call":"DesignEvent","args":{"eventName":"custom_merge:2","value":0.1}})");
}

TEST(JournalTest, IsWrittenAsJsonLinesIntoTheFolderWhenTheEngineShutsDown) {
  const auto folder = ScratchFolder("shutdown");
  {
    // The inner block ends the engine's life, and that shutdown writes the journal a second time.
    Engine engine;
    SdkServices& sdk = engine.GetService<SdkServices>();
    sdk.WriteJournalTo(folder.string());
    sdk.Analytics().DesignEvent("a");
    // An explicit flush writes everything recorded so far while the engine is still running.
    ASSERT_TRUE(sdk.FlushJournal());
    EXPECT_EQ(ReadFile(folder / ServiceJournal::c_fileName), sdk.Journal().ToJsonLines());
    // Recorded after the flush, so only the write at shutdown can bring it into the file.
    sdk.Analytics().DesignEvent("b");
  }
  const std::string text = ReadFile(folder / ServiceJournal::c_fileName);
  EXPECT_NE(text.find("\"eventName\":\"b\""), std::string::npos);
  // Two calls give two line ends, the last line included. Had the shutdown appended the whole
  // journal to the flushed file, "a" would appear twice and the count would be 3.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{ServiceJournal::c_fileName});  // no temporary left
  std::filesystem::remove_all(folder);
}

// Feeds the same calls to two journals, one held wholly in memory and one streamed with a small
// retention, and compares the bytes at the end.
TEST(JournalTest, AStreamedJournalWritesTheSameBytesWhileMemoryKeepsOnlyTheLatestCalls) {
  const auto folder = ScratchFolder("stream");
  const std::string path = (folder / ServiceJournal::c_fileName).string();
  ServiceJournal whole;  // kept in memory and written at the end, as without a stream
  ServiceJournal streamed;
  streamed.SetRetention(100);
  // Takes the arguments by value and passes the same object to both journals, so any difference in
  // the output comes from the way it is written.
  const auto recordBoth = [&](const std::string& call, nlohmann::ordered_json args) {
    whole.Record("analytics", call, args);
    streamed.Record("analytics", call, args);
  };
  recordBoth("Initialize", nlohmann::ordered_json::object());  // before the stream: written first
  streamed.StreamTo(path);
  for (int i = 0; i < 5000; ++i) {
    // The byte 0xFF never occurs in valid UTF-8, and nlohmann's dump throws on it by default, so
    // both ways of writing must cope with it and give the same text.
    recordBoth("DesignEvent", {{"eventName", "e\xff" + std::to_string(i)}, {"value", ServiceJournal::FloatValue(0.1f * i)}});
  }
  // Of the 5001 calls, memory may hold up to twice the retention of 100. The rest must come from
  // the stream.
  EXPECT_LE(streamed.Entries().size(), 200u);
  EXPECT_FALSE(std::filesystem::exists(path));  // put into place only at the end
  ASSERT_TRUE(streamed.FinishStream());
  EXPECT_EQ(ReadFile(path), whole.ToJsonLines());
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{ServiceJournal::c_fileName});
  std::filesystem::remove_all(folder);
}


TEST(JournalTest, AFailedWriteWarnsAndKeepsTheJournal) {
  Engine engine;
  LogCapture log;
  const auto folder = ScratchFolder("blocked");
  // A folder with the journal's own name makes it impossible to put a file in its place.
  std::filesystem::create_directories(folder / ServiceJournal::c_fileName);  // a folder where the file goes
  ServiceJournal journal;
  journal.Record("haptics", "PlayPreset");
  EXPECT_FALSE(journal.WriteJsonLines((folder / ServiceJournal::c_fileName).string()));
  EXPECT_TRUE(log.Contains(LogType::Warning, "ServiceJournal"));
  // The failed write has not cleared the journal, so the call is still there for another attempt.
  EXPECT_EQ(journal.Entries().size(), 1u);
  // Streamed, the same failure comes at the end, and the temporary goes.
  journal.StreamTo((folder / ServiceJournal::c_fileName).string());
  journal.Record("haptics", "PlayPreset");
  // Clears the first failure's warning, so that the next check can only be met by the second.
  log.Clear();
  EXPECT_FALSE(journal.FinishStream());
  EXPECT_TRUE(log.Contains(LogType::Warning, "ServiceJournal: could not replace"));
  // The one name left is the blocking folder itself, as FilesIn lists folders too.
  EXPECT_EQ(FilesIn(folder), std::vector<std::string>{ServiceJournal::c_fileName});
  std::filesystem::remove_all(folder);
}

TEST(HapticsTest, PlaysEachPresetOnceAndRefusesOthers) {
  Engine engine;
  SdkServices& sdk = engine.GetService<SdkServices>();
  // Presets run from 0 to 9, and the last counts as a valid call although its name is "None".
  for (int preset = 0; preset <= 9; ++preset) sdk.Haptics().PlayPreset(static_cast<HapticPreset>(preset));
  LogCapture log;
  // One value past each end of the range; both are refused with a warning.
  sdk.Haptics().PlayPreset(static_cast<HapticPreset>(10));
  sdk.Haptics().PlayPreset(static_cast<HapticPreset>(-1));
  EXPECT_EQ(log.Count(LogType::Warning), 2);
  const std::vector<JournalEntry> played = sdk.Journal().EntriesOf("haptics");
  // Ten entries for twelve calls: the refused ones are not journaled.
  ASSERT_EQ(played.size(), 10u);
  EXPECT_EQ(played[0].args["name"], "Selection");
  EXPECT_EQ(played[8].args["name"], "SoftImpact");
  EXPECT_EQ(played[9].args["preset"], 9);
  EXPECT_EQ(played[9].args["name"], "None");
}

TEST(JournalTest, ABoundedJournalKeepsItsLatestCallsOnly) {
  ServiceJournal journal;
  journal.SetRetention(100);
  for (int i = 0; i < 10000; ++i) journal.Record("haptics", "PlayPreset", {{"i", i}});
  // The size may move between the retention and twice that, so the test checks bounds and not an
  // exact count.
  EXPECT_GE(journal.Entries().size(), 100u);
  EXPECT_LE(journal.Entries().size(), 200u);
  EXPECT_EQ(journal.Entries().back().args["i"], 9999);
  // The kept calls are the newest ones without a gap. With 150 entries, for example, the first
  // would be call 9850 and the last 9999.
  EXPECT_EQ(journal.Entries().front().args["i"], 10000 - static_cast<int>(journal.Entries().size()));
  ServiceJournal none;
  none.SetRetention(0);
  for (int i = 0; i < 1000; ++i) none.Record("haptics", "PlayPreset");
  // With a retention of 0 a few entries may still remain, but their number stays small however
  // many calls are made.
  EXPECT_LT(none.Entries().size(), 64u);
}

}  // namespace
