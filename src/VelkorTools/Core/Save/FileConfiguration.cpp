/*
 * Builds a file path from a folder, name and extension, splits a full path back into them, and
 * finds numbered variants of a name. GetFilePath relies on FileDirectory to decide whether the
 * folder stands alone or lies under the data folder. CreateIterationFrom resolves that folder once
 * and returns full-path configurations, so the data folder is not joined a second time.
 */
#include "VelkorTools/Core/Save/FileConfiguration.h"

#include <cstdio>

#include "engine/data/FileSystem.h"
#include "engine/data/Path.h"

namespace VelkorTools::Core::Save {

void FileConfiguration::Describe(engine::TypeBuilder<FileConfiguration>& type) {
  type.Name("VelkorTools.Core.Save.FileConfiguration");
  type.Enum<DirectoryMode>("DirectoryMode", {{"RelativeToPersistentDataPath", 0}, {"FullPath", 1}});
  type.Field("directoryMode", &FileConfiguration::directoryMode);
  type.Field("directory", &FileConfiguration::directory);
  type.Field("fileName", &FileConfiguration::fileName);
  type.Field("fileExtension", &FileConfiguration::fileExtension);
}

FileConfiguration::FileConfiguration(DirectoryMode mode, std::string dir, std::string name, std::string extension)
    : directoryMode(mode), directory(std::move(dir)), fileName(std::move(name)), fileExtension(std::move(extension)) {}

FileConfiguration::FileConfiguration(const std::string& fullpath)
    : directoryMode(DirectoryMode::FullPath),
      directory(engine::Path::DirectoryName(fullpath)),
      fileName(engine::Path::FileNameWithoutExtension(fullpath)) {
  const std::string extension = engine::Path::Extension(fullpath);
  // Drops the leading dot, because GetFilePath puts one back: ".save" is stored as "save".
  fileExtension = extension.empty() ? std::string() : extension.substr(1);
}

std::string FileConfiguration::FileDirectory() const {
  if (directoryMode == DirectoryMode::FullPath) return directory;
  return directory.empty() ? engine::FileSystem::DataFolder() : engine::Path::Combine(engine::FileSystem::DataFolder(), directory);
}

std::string FileConfiguration::GetFilePath() const {
  return engine::Path::Combine(FileDirectory(), fileName + "." + fileExtension);
}

std::string FileConfiguration::GetFileIterationName(const std::string& name, int iteration) {
  // Iterations 0 and 1 both give the plain name, so "mySave" is followed by "mySave_0002".
  if (iteration < 2) return name;
  char digits[16];
  std::snprintf(digits, sizeof(digits), "%04d", iteration);
  return name + "_" + digits;
}

FileConfiguration FileConfiguration::CreateIterationFrom(const FileConfiguration& config, int iterationIndex) {
  const std::string folder = config.FileDirectory();
  auto make = [&](int n) {
    return FileConfiguration(DirectoryMode::FullPath, folder, GetFileIterationName(config.fileName, n), config.fileExtension);
  };
  // An explicit index is used without looking at the disk; only −1 starts the search.
  if (iterationIndex != -1) return make(iterationIndex);
  // With "mySave.save" and "mySave_0002.save" taken, n = 0, 1 and 2 fail and n = 3 is returned.
  for (int n = 0;; ++n) {
    FileConfiguration candidate = make(n);
    if (!engine::FileSystem::FileExists(candidate.GetFilePath())) return candidate;
  }
}

}  // namespace VelkorTools::Core::Save
