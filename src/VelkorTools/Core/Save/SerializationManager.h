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

  // The byte-stream form: "QSAV", a format byte (1), then the class's qualified name and the object's
  // JSON text, each after its length (4 bytes, little-endian). The path is resolved as for JSON; the
  // write is atomic. False for a refused path, a class the registry doesn't know or a failed write.
  static bool SaveToBinary(const engine::Object& dataToSave, const std::string& filePath, ExistingFileResolveMode mode);
  // A new data asset of the class the file names, or none: a missing file, a damaged stream or a class
  // that is not a registered data asset are logged.
  static engine::DataAsset* LoadFromBinary(const std::string& filePath);
  // The stream of one object, and the object read back from a stream (none, with the reason, when the
  // bytes are not a whole stream of a registered data asset).
  static std::string ToBinary(const engine::Object& data, std::string& error);
  static engine::DataAsset* FromBinary(const std::string& bytes, std::string& error);
};

}  // namespace VelkorTools::Core::Save
