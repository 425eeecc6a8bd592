#pragma once
// Where a save file lives: a folder (under the persistent data folder, or a full path), a name and an
// extension.
#include <cstdint>
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::Save {

class FileConfiguration {
 public:
  enum class DirectoryMode : int32_t { RelativeToPersistentDataPath = 0, FullPath = 1 };

  static void Describe(engine::TypeBuilder<FileConfiguration>& type);

  FileConfiguration() = default;
  FileConfiguration(DirectoryMode mode, std::string directory, std::string fileName, std::string fileExtension);
  // A full-path configuration split into folder, name and extension ("" when there is none).
  explicit FileConfiguration(const std::string& fullpath);

  // `directory` in full-path mode, else the persistent data folder joined with it.
  std::string FileDirectory() const;
  std::string GetFilePath() const;

  // The plain name below iteration 2, else the name + "_" + at least four digits ("mySave_0002").
  static std::string GetFileIterationName(const std::string& fileName, int iteration);
  // A full-path configuration for iteration n; −1 takes the first n from 0 whose file does not exist.
  static FileConfiguration CreateIterationFrom(const FileConfiguration& fileConfig, int iterationIndex);

  DirectoryMode directoryMode = DirectoryMode::RelativeToPersistentDataPath;
  std::string directory;
  std::string fileName = "mySave";
  std::string fileExtension = "save";
};

}  // namespace VelkorTools::Core::Save
