#pragma once
// A content folder of its own while a test runs: files written into it are found by resource name, and
// the folder goes when the test ends.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/data/FileSystem.h"

namespace qel_test_support {

class ScratchContent {
 public:
  ScratchContent() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qel-content-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
    engine::FileSystem::SetContentFolder(m_path);
  }
  ~ScratchContent() {
    engine::FileSystem::SetContentFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  ScratchContent(const ScratchContent&) = delete;
  ScratchContent& operator=(const ScratchContent&) = delete;

  // Writes `name`.json (a resource name, folders allowed) with the text.
  void Write(const std::string& name, const std::string& text) const {
    const std::filesystem::path file = m_path + "/" + name + ".json";
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

 private:
  std::string m_path;
};

}  // namespace qel_test_support
