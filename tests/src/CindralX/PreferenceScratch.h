#pragma once
// A running engine whose preference store lives in a scratch data folder, with the log captured: the
// fixture of the preference tests.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/PreferenceStore.h"
#include "engine/data/Preferences.h"

namespace preference_test {

class ScratchDataFolder {
 public:
  ScratchDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "qel-prefs-XXXXXX").string();
    m_path = mkdtemp(pattern.data());
    engine::FileSystem::SetDataFolder(m_path);
  }
  ~ScratchDataFolder() {
    engine::FileSystem::SetDataFolder("");
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
  }
  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

class PreferenceTest : public ::testing::Test {
 protected:
  // Refuses every later write of this key, as a full or broken store would.
  void RefuseWritesOf(const std::string& key) {
    engine::Preferences::Store().SetFailureInjection([key](const std::string& k) { return k == key; });
  }

  ScratchDataFolder m_folder;  // before the engine: the store reads and writes there
  engine::Engine m_engine;
  engine::LogCapture m_log;
};

}  // namespace preference_test
