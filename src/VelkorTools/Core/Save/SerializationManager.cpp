/*
 * Writes an engine object to a file and reads it back, either as JSON text or as a byte stream
 * that wraps the same JSON behind a header and a class name. Both writers settle the target path
 * through ResolvePathConflict before they build the content and hand it to an atomic write. The
 * JSON readers get the object or its class from the caller, while a byte stream names its own
 * class, which must be in the type registry. Failures are logged, and the caller gets a result
 * value, false or null.
 */
#include "VelkorTools/Core/Save/SerializationManager.h"

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"
#include "engine/data/Path.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::Save {
namespace {

std::string FourDigits(int n) {
  char digits[16];
  std::snprintf(digits, sizeof(digits), "%04d", n);
  return digits;
}

// The next candidate of the increment policy, made from the previous one.
std::string NextIncrementCandidate(const std::string& path, const std::string& extension) {
  // "mySave.save" has no underscore and becomes "mySave_0001.save"; passed in again, its four
  // digits are read as 1 and it becomes "mySave_0002.save". The text after the underscore still
  // includes the extension, so the digit test decides whether it is a number.
  const size_t underscore = path.rfind('_');
  if (underscore != std::string::npos && path.size() - underscore - 1 >= 4) {
    const std::string four = path.substr(underscore + 1, 4);
    bool digits = true;
    for (char c : four) digits = digits && std::isdigit(static_cast<unsigned char>(c));
    if (digits) return path.substr(0, underscore + 1) + FourDigits(std::stoi(four) + 1) + extension;
  }
  return engine::Path::Combine(engine::Path::DirectoryName(path), engine::Path::FileNameWithoutExtension(path) + "_0001" + extension);
}

// The array also holds a terminating zero, so each use passes the length 4 explicitly.
constexpr char c_binaryMagic[] = "QSAV";
constexpr uint8_t c_binaryFormat = 1;
constexpr size_t c_maxClassName = 512;

// Stores the low 32 bits, lowest byte first, whatever the machine's own order: 300 is 0x012C and
// becomes 2C 01 00 00. ReadSized must use the same order.
void AppendLength(std::string& out, size_t length) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((length >> (8 * i)) & 0xFF));
}

// Reads a length and the bytes it announces at `at`; false when the stream ends before them.
bool ReadSized(const std::string& bytes, size_t& at, size_t limit, std::string& out) {
  // The subtraction is unsigned and would wrap if `at` were past the end. FromBinary starts at 5
  // after checking for five bytes, and `at` moves on only after a check.
  if (bytes.size() - at < 4) return false;
  uint32_t length = 0;
  // The cast to uint8_t keeps a byte of 0x80 or more from being sign-extended over the higher
  // bytes.
  for (int i = 0; i < 4; ++i) length |= static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)])) << (8 * i);
  at += 4;
  // Comparing with the bytes left, not with at + length, avoids an overflowing sum and keeps
  // substr from returning a shorter text.
  if (length > limit || bytes.size() - at < length) return false;
  out = bytes.substr(at, length);
  at += length;
  return true;
}

// The failure's own text, then what the file system or the reader said, on a line of its own.
void LogFailure(const std::string& message, const std::string& reason) {
  engine::Log::Error(message);
  if (!reason.empty()) engine::Log::Error("[Save] " + reason);
}

}  // namespace

bool SerializationManager::ResolvePathConflict(const std::string& filePath, std::string& newFilePath,
                                               ExistingFileResolveMode mode) {
  const std::string folder = engine::Path::DirectoryName(filePath);
  // A bare file name has no folder part, so there is nothing to create.
  if (!folder.empty() && !engine::FileSystem::FolderExists(folder)) engine::FileSystem::CreateFolders(folder);
  return ResolveExistingFile(mode, filePath, newFilePath);
}

bool SerializationManager::ResolveExistingFile(ExistingFileResolveMode mode, const std::string& fullPath,
                                               std::string& newFullPath) {
  newFullPath = fullPath;
  switch (mode) {
    case ExistingFileResolveMode::Replace: return true;
    case ExistingFileResolveMode::Increment: break;
    default: return false;
  }
  if (!engine::FileSystem::FileExists(fullPath)) return true;
  // Taken once from the original path, dot included; each candidate gets it back after its number.
  const std::string extension = engine::Path::Extension(fullPath);
  // Each candidate is made from the one before, so the number climbs by one per taken file.
  std::string candidate = fullPath;
  for (int generated = 1;; ++generated) {
    candidate = NextIncrementCandidate(candidate, extension);
    if (!engine::FileSystem::FileExists(candidate)) break;
    if (generated >= 1000) {
      engine::Log::Info("count OUT, more than 1000 file with same user name");
      break;
    }
  }
  newFullPath = candidate;
  return true;
}

SerializationManager::WriteResult SerializationManager::WriteJson(const engine::Object& dataToSave,
                                                                  const std::string& filePath,
                                                                  ExistingFileResolveMode mode) {
  std::string path;
  if (!ResolvePathConflict(filePath, path, mode)) {
    engine::Log::Error("[Save] Error, can not solve conflict with file path name " + filePath);
    // Kept apart from Failed because SaveData::Save still runs its after-save hook on a refusal
    // but not on a failed write.
    return WriteResult::Refused;
  }
  const std::string text = engine::JsonWriter::ToJson(dataToSave);
  std::string reason;
  if (!engine::FileSystem::WriteTextAtomic(path, text, &reason)) {
    LogFailure("[Save] Error, fail to write file at " + path + "; the previous file is kept", reason);
    return WriteResult::Failed;
  }
  return WriteResult::Written;
}

bool SerializationManager::SaveToJson(const engine::Object& dataToSave, const std::string& filePath,
                                      ExistingFileResolveMode mode) {
  return WriteJson(dataToSave, filePath, mode) == WriteResult::Written;
}

bool SerializationManager::OverwriteFromJson(engine::Object& dataToOverwrite, const std::string& filePath) {
  // A missing file gives a warning, an unreadable one an error. Both return false, so
  // SaveManager::LoadTo looks for the file again to tell which one to set aside.
  if (!engine::FileSystem::FileExists(filePath)) {
    engine::Log::Warning("[Save] Error, can not load from path " + filePath + ", file does not exist");
    return false;
  }
  std::string text;
  std::string reason;
  // The text is parsed only if the read succeeded, so `reason` comes from the step that failed.
  if (!engine::FileSystem::ReadText(filePath, text, &reason) ||
      !engine::JsonReader::Overwrite(text, dataToOverwrite, engine::ResourceReferences(), &reason)) {
    LogFailure("[Save] Error, fail to load file at " + filePath, reason);
    return false;
  }
  return true;
}

engine::DataAsset* SerializationManager::LoadFromJson(const std::string& filePath, const engine::TypeInfo& type) {
  if (!engine::FileSystem::FileExists(filePath)) {
    engine::Log::Warning("[Save] Error, can not load from path " + filePath);
    return nullptr;
  }
  std::string text;
  std::string reason;
  engine::DataAsset* asset = nullptr;
  if (engine::FileSystem::ReadText(filePath, text, &reason)) {
    asset = engine::JsonReader::CreateAsset(text, type, engine::ResourceReferences(), &reason);
  }
  // The asset is still null whether the read or the parsing failed, so one check reports both.
  if (!asset) LogFailure("[Save] Error, fail to load file at " + filePath, reason);
  return asset;
}

std::string SerializationManager::ToBinary(const engine::Object& data, std::string& error) {
  // The stream carries the class name that FromBinary looks up in the same registry, so an
  // unregistered class cannot be written.
  const engine::TypeInfo* type = engine::TypeRegistry::Global().TypeOf(data);
  if (!type) {
    error = "the class of " + data.Name() + " is not registered";
    return "";
  }
  const std::string json = engine::JsonWriter::ToJson(data);
  // The order is marker (4 bytes), format (1), name length (4), name, JSON length (4), JSON. A
  // name of 10 bytes and 20 bytes of JSON give 43 bytes in all. FromBinary reads in this order, so
  // the two must change together.
  std::string out(c_binaryMagic, 4);
  out.push_back(static_cast<char>(c_binaryFormat));
  AppendLength(out, type->QualifiedName().size());
  out += type->QualifiedName();
  AppendLength(out, json.size());
  out += json;
  return out;
}

engine::DataAsset* SerializationManager::FromBinary(const std::string& bytes, std::string& error) {
  // Five bytes cover the marker and the format byte, so bytes[4] below is in range.
  if (bytes.size() < 5 || bytes.compare(0, 4, c_binaryMagic, 4) != 0) {
    error = "not a binary save";
    return nullptr;
  }
  if (static_cast<uint8_t>(bytes[4]) != c_binaryFormat) {
    error = "unknown binary save format " + std::to_string(static_cast<uint8_t>(bytes[4]));
    return nullptr;
  }
  size_t at = 5;
  std::string className, json;
  // The name must be read first, since each read moves `at` to the next part. The JSON has no
  // limit of its own beyond the stream's size, and `at` has to land exactly on the end, so
  // trailing bytes are refused too.
  if (!ReadSized(bytes, at, c_maxClassName, className) || !ReadSized(bytes, at, bytes.size(), json) ||
      at != bytes.size()) {
    error = "the binary save is cut short or has bytes after its end";
    return nullptr;
  }
  const engine::TypeInfo* type = engine::TypeRegistry::Global().Find(className);
  if (!type) {
    error = "the binary save names " + className + ", which is not a registered class";
    return nullptr;
  }
  // Refuses a class that is not a data asset, and text that does not read whole into one.
  return engine::JsonReader::CreateAsset(json, *type, engine::ResourceReferences(), &error);
}

bool SerializationManager::SaveToBinary(const engine::Object& dataToSave, const std::string& filePath,
                                        ExistingFileResolveMode mode) {
  std::string path;
  if (!ResolvePathConflict(filePath, path, mode)) {
    engine::Log::Error("[Save] Error, can not solve conflict with file path name " + filePath);
    return false;
  }
  std::string reason;
  const std::string bytes = ToBinary(dataToSave, reason);
  // An empty string is ToBinary's sign of failure, as a real stream has at least its marker.
  // Testing it first keeps an empty file from replacing the existing one.
  if (bytes.empty() || !engine::FileSystem::WriteTextAtomic(path, bytes, &reason)) {
    LogFailure("[Save] Error, fail to write file at " + path + "; the previous file is kept", reason);
    return false;
  }
  return true;
}

engine::DataAsset* SerializationManager::LoadFromBinary(const std::string& filePath) {
  if (!engine::FileSystem::FileExists(filePath)) {
    engine::Log::Error("[Save] Error, can not load from path " + filePath);
    return nullptr;
  }
  std::string bytes;
  std::string reason;
  engine::DataAsset* asset = nullptr;
  // FromBinary fills the same `reason`, so a refused stream is logged below just like a file that
  // could not be read.
  if (engine::FileSystem::ReadText(filePath, bytes, &reason)) asset = FromBinary(bytes, reason);
  if (!asset) LogFailure("[Save] Error, fail to load file at " + filePath, reason);
  return asset;
}

}  // namespace VelkorTools::Core::Save
