// Linked into every test program: the persistent data folder points at a fresh temporary folder for the
// life of the process, so tests never read or write the user's own data (preferences, saves) and
// parallel test processes never share files. GoogleTest's scratch folder (TempDir) moves inside it too,
// unless the caller chose one, so two checkouts testing at once never write the same scratch file.
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace {

struct IsolatedDataFolder {
  std::string path;

  IsolatedDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qel-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return;
    path = pattern;
    setenv("XDG_DATA_HOME", path.c_str(), 1);
    const std::string scratch = path + "/tmp/";
    std::error_code failed;
    if (std::filesystem::create_directory(scratch, failed)) setenv("TEST_TMPDIR", scratch.c_str(), 0);
  }

  ~IsolatedDataFolder() {
    if (path.empty()) return;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
};

const IsolatedDataFolder g_isolatedDataFolder;

}  // namespace
