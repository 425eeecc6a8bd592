#pragma once
// The file work of saves: folder creation, the policy for an existing file, JSON writing and reading.
// Every message starts with "[Save] ".
#include <cstdint>
#include <string>

namespace engine {
class Object;
class TypeInfo;
class DataAsset;
}  // namespace engine

namespace VelkorTools::Core::Save {

class SerializationManager {
 public:
  enum class ExistingFileResolveMode : int32_t { Replace = 0, Increment = 1, Ignore = 2 };

  // What a JSON write came to.
  enum class WriteResult { Written, Refused, Failed };

  // Creates the file's folder when missing, then applies the existing-file policy.
  static bool ResolvePathConflict(const std::string& filePath, std::string& newFilePath, ExistingFileResolveMode mode);
  static bool ResolveExistingFile(ExistingFileResolveMode mode, const std::string& fullPath, std::string& newFullPath);

  // Writes the object's JSON atomically: a crash or a failing disk leaves the old file whole.
  static bool SaveToJson(const engine::Object& dataToSave, const std::string& filePath, ExistingFileResolveMode mode);
  static WriteResult WriteJson(const engine::Object& dataToSave, const std::string& filePath, ExistingFileResolveMode mode);
  // Overwrites the fields the file names; all or nothing.
  static bool OverwriteFromJson(engine::Object& dataToOverwrite, const std::string& filePath);
  // A new data asset of that class read from the file, or none.
  static engine::DataAsset* LoadFromJson(const std::string& filePath, const engine::TypeInfo& type);
};

}  // namespace VelkorTools::Core::Save
