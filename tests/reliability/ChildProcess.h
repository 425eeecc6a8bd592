#pragma once
// Small helpers for tests that run part of the game in a forked child: a scratch data folder, a child
// that exits with the code its body returns, and the files a folder holds.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace reliability_test {

// A fresh folder under the temporary folder, removed with the object.
class ScratchDataFolder {
 public:
  explicit ScratchDataFolder(const std::string& name) {
    m_path = (std::filesystem::temp_directory_path() / ("qel-" + name + "-" + std::to_string(::getpid()))).string();
    std::filesystem::remove_all(m_path);
    std::filesystem::create_directories(m_path);
  }
  ~ScratchDataFolder() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::string& Path() const { return m_path; }
  std::string File(const std::string& name) const { return m_path + "/" + name; }

 private:
  std::string m_path;
};

// Runs body in a forked child and returns its exit code (-1 when it died of a signal). The child leaves
// through _exit, so nothing of the parent's test state runs twice.
inline int RunInChild(const std::function<int()>& body) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(body());
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The names of the files in a folder that look like the temporaries of atomic writes.
inline std::vector<std::string> TemporariesIn(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name.find(".tmp") != std::string::npos) names.push_back(name);
  }
  return names;
}

}  // namespace reliability_test
