#pragma once
// The file operations of one save class.
#include <string>

#include "VelkorTools/Core/Save/SerializationManager.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::Save {

template <class T>
class SaveData;

template <class T>
class SaveManager {
 public:
  static void Save(const SaveData<T>& data, const std::string& filePath, SerializationManager::ExistingFileResolveMode mode) {
    SerializationManager::SaveToJson(data, filePath, mode);
  }
  static SerializationManager::WriteResult Write(const SaveData<T>& data, const std::string& filePath,
                                                 SerializationManager::ExistingFileResolveMode mode) {
    return SerializationManager::WriteJson(data, filePath, mode);
  }
  // An existing file that can't be read is set aside before the caller falls back to defaults, so the
  // next save can't overwrite the only copy of the player's progress.
  static bool LoadTo(SaveData<T>& data, const std::string& filePath) {
    if (SerializationManager::OverwriteFromJson(data, filePath)) return true;
    if (engine::FileSystem::FileExists(filePath)) SetAsideUnreadable(filePath);
    return false;
  }
  static SaveData<T>* Load(const std::string& filePath) {
    return dynamic_cast<SaveData<T>*>(
        SerializationManager::LoadFromJson(filePath, engine::TypeRegistry::Global().Register<T>()));
  }
  static void SetAsideUnreadable(const std::string& filePath) {
    const std::string aside = engine::FileSystem::SetAside(filePath);
    if (aside.empty()) {
      engine::Log::Error("[Save] The unreadable save " + filePath + " could not be set aside; it will be replaced by the next save");
    } else {
      engine::Log::Warning("[Save] The unreadable save " + filePath + " is kept as " + aside + "; starting from the defaults");
    }
  }
  static void DeleteSaveFile(const std::string& filePath) {
    if (!engine::FileSystem::FileExists(filePath)) return;
    if (!engine::FileSystem::Delete(filePath)) engine::Log::Error("[Save] Error deleting the file at " + filePath);
  }
};

}  // namespace VelkorTools::Core::Save
