// Paths, the data folder, reads (BOM skipped) and atomic writes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "DataFixtures.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Path.h"

using namespace engine;
using namespace data_test;

namespace {

// The directory ends at the last slash, and the extension starts at the last dot of the file name,
// not of the path: "dir.v2/file" has none, and "a/arch.tar.gz" splits into "arch.tar" and ".gz". A
// closing dot belongs to neither the stem nor the extension. A file right under the root keeps "/"
// as its directory.
TEST(PathTest, JoinsAndSplitsLikeTheSaveFilesExpect) {
  struct Case { const char* path; const char* directory; const char* file; const char* stem; const char* extension; };
  const Case cases[] = {
      {"/x/y/game.save", "/x/y", "game.save", "game", ".save"},
      {"a/b_0007.save", "a", "b_0007.save", "b_0007", ".save"},
      {"noext", "", "noext", "noext", ""},
      {"dir.v2/file", "dir.v2", "file", "file", ""},
      {"/root.txt", "/", "root.txt", "root", ".txt"},
      {"a/arch.tar.gz", "a", "arch.tar.gz", "arch.tar", ".gz"},
      {"trailing.", "", "trailing.", "trailing", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Path::DirectoryName(c.path), c.directory) << c.path;
    EXPECT_EQ(Path::FileName(c.path), c.file) << c.path;
    EXPECT_EQ(Path::FileNameWithoutExtension(c.path), c.stem) << c.path;
    EXPECT_EQ(Path::Extension(c.path), c.extension) << c.path;
  }
  // Combine puts exactly one slash between the parts, lets an absolute second part replace the
  // first, and returns the other part when one is empty.
  EXPECT_EQ(Path::Combine("/data", "QelSave.save"), "/data/QelSave.save");
  EXPECT_EQ(Path::Combine("/data/", "QelSave.save"), "/data/QelSave.save");
  EXPECT_EQ(Path::Combine("/data", "/abs/file"), "/abs/file");
  EXPECT_EQ(Path::Combine("/data", ""), "/data");
  EXPECT_EQ(Path::Combine("", "file"), "file");
}

TEST(FileSystemTest, DataFolderFollowsTheEnvironmentUnlessSet) {
  const char* savedXdg = getenv("XDG_DATA_HOME");
  // Copied into a string because setenv may invalidate the pointer that getenv returned.
  const std::string saved = savedXdg ? savedXdg : "";
  setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
  EXPECT_EQ(FileSystem::DataFolder(), "/tmp/xdg-test/qel");
  // A variable that is set but empty counts as not set, so the path falls back to the one under
  // HOME.
  setenv("XDG_DATA_HOME", "", 1);
  EXPECT_EQ(FileSystem::DataFolder(), std::string(getenv("HOME")) + "/.local/share/qel");
  FileSystem::SetDataFolder("/given");
  EXPECT_EQ(FileSystem::DataFolder(), "/given");
  // Drops the override, which is process-wide and would otherwise stay in force for later tests.
  FileSystem::SetDataFolder("");
  // Tests the pointer, not the text, so that a variable that was unset ends up unset again and not
  // set to an empty value.
  if (savedXdg) {
    setenv("XDG_DATA_HOME", saved.c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
}

TEST(FileSystemTest, WritesAtomicallyAndReadsBack) {
  ScratchFolder scratch;
  const std::string folder = scratch.Path() + "/a/b/c";
  EXPECT_FALSE(FileSystem::FolderExists(folder));
  ASSERT_TRUE(FileSystem::CreateFolders(folder));
  const std::string file = folder + "/save.json";
  ASSERT_TRUE(FileSystem::WriteTextAtomic(file, "first"));
  // Writing over an existing file must replace it whole; "second" is also longer than "first", so
  // the length has to follow.
  ASSERT_TRUE(FileSystem::WriteTextAtomic(file, "second"));
  std::string text;
  ASSERT_TRUE(FileSystem::ReadText(file, text));
  EXPECT_EQ(text, "second");
  // Only the file itself is left: no temporary beside it.
  int entries = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++entries;
  EXPECT_EQ(entries, 1);

  // The three bytes are the UTF-8 byte order mark, and ReadText must drop them and return the
  // remaining "{}".
  scratch.WriteFile(folder + "/bom.json", "\xEF\xBB\xBF{}");
  ASSERT_TRUE(FileSystem::ReadText(folder + "/bom.json", text));
  EXPECT_EQ(text, "{}");
  // Every byte comes back, whatever the file's size.
  std::string large(300000, '\0');
  // Gives values from 0 to 250, zero bytes and bytes above 127 included. The pattern repeats every
  // 251 bytes, out of step with power-of-two buffers, so a lost or repeated block would show.
  for (size_t i = 0; i < large.size(); ++i) large[i] = static_cast<char>(i * 7919 % 251);
  for (const std::string& bytes : {std::string(), std::string("x"), large}) {
    scratch.WriteFile(folder + "/bytes.bin", bytes);
    ASSERT_TRUE(FileSystem::ReadText(folder + "/bytes.bin", text));
    // Compared inside EXPECT_TRUE so that a failure prints the size and not 300000 bytes.
    EXPECT_TRUE(text == bytes) << bytes.size();
  }
  // A file whose length the system doesn't know beforehand is still read to its end.
  ASSERT_TRUE(FileSystem::ReadText("/proc/self/status", text));
  EXPECT_NE(text.find("Name:"), std::string::npos);

  ASSERT_TRUE(FileSystem::Rename(file, folder + "/moved.json"));
  EXPECT_FALSE(FileSystem::Exists(file));
  EXPECT_TRUE(FileSystem::Delete(folder + "/moved.json"));
  EXPECT_TRUE(FileSystem::Delete(folder + "/moved.json"));  // already gone: fine
  // Started here so that the count below covers just the two failing calls.
  LogCapture log;
  EXPECT_FALSE(FileSystem::ReadText(folder + "/missing.json", text));
  // The string still held the previous file's text, so a failed read has to clear it.
  EXPECT_TRUE(text.empty());
  // WriteTextAtomic doesn't create missing folders; callers use CreateFolders first.
  EXPECT_FALSE(FileSystem::WriteTextAtomic(scratch.Path() + "/no/such/folder/x", "x"));
  EXPECT_EQ(log.Count(LogType::Error), 1);  // the missing read is silent, the failed write is not
}

// A process id that no running process has: a child that has already been reaped.
pid_t DeadProcessId() {
  const pid_t child = ::fork();
  // _exit ends the child without running exit handlers or flushing the stdio buffers copied from
  // the test program, which could print its output twice.
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  // Once waitpid has collected the child, the system is free to give out its id again, so the id
  // is meant for use soon after.
  return child;
}

TEST(FileSystemTest, RemovesOnlyTheTemporariesOfWritersThatAreGone) {
  ScratchFolder scratch;
  const std::string folder = scratch.Path() + "/data";
  const std::string dead = std::to_string(DeadProcessId());
  const std::string live = std::to_string(::getppid());  // the test runner's parent is alive
  const std::string own = std::to_string(::getpid());
  // Near misses of the pattern name + ".tmp" + digits: letters after .tmp, no digits, no .tmp at
  // all, and no name in front.
  const char* kept[] = {"notes.tmpfile", "a.tmp", "QelSave.save", ".tmp12"};
  for (const char* name : kept) scratch.WriteFile(folder + "/" + name, "x");
  scratch.WriteFile(folder + "/QelSave.save.tmp" + dead, "{\"m_co");
  scratch.WriteFile(folder + "/prefs.json.tmp" + own, "{");
  scratch.WriteFile(folder + "/QelSave.save.tmp" + live, "{");
  LogCapture log;
  // Two are removed, the dead writer's and the one carrying this process's own id; the file of the
  // living parent stays.
  EXPECT_EQ(FileSystem::RemoveStaleTemporaries(folder), 2);
  EXPECT_TRUE(log.Contains(LogType::Log, "Removed 2 temporary files"));
  EXPECT_FALSE(FileSystem::Exists(folder + "/QelSave.save.tmp" + dead));
  EXPECT_FALSE(FileSystem::Exists(folder + "/prefs.json.tmp" + own));
  EXPECT_TRUE(FileSystem::Exists(folder + "/QelSave.save.tmp" + live));
  for (const char* name : kept) EXPECT_TRUE(FileSystem::Exists(folder + "/" + name)) << name;
  // A folder that doesn't exist is not an error: there is nothing to remove.
  EXPECT_EQ(FileSystem::RemoveStaleTemporaries(scratch.Path() + "/missing"), 0);
}

TEST(FileSystemTest, SetAsideKeepsEveryEarlierCopy) {
  ScratchFolder scratch;
  const std::string file = scratch.Data("QelSave.save");
  // Each round writes the same path again and moves it away. The copies must become .corrupt,
  // .corrupt2 and .corrupt3 in that order, so an earlier copy is never overwritten.
  for (const char* content : {"first", "second", "third"}) {
    scratch.WriteFile(file, content);
    const std::string aside = FileSystem::SetAside(file);
    // The returned path is empty on failure, so a non-empty one means that the file was moved.
    EXPECT_FALSE(aside.empty());
    EXPECT_FALSE(FileSystem::Exists(file));
  }
  const std::pair<const char*, const char*> copies[] = {{".corrupt", "first"}, {".corrupt2", "second"}, {".corrupt3", "third"}};
  for (const auto& [suffix, content] : copies) {
    std::string text;
    ASSERT_TRUE(FileSystem::ReadText(file + suffix, text)) << suffix;
    EXPECT_EQ(text, content);
  }
}

}  // namespace
