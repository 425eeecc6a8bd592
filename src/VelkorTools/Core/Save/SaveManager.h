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
  static bool LoadTo(SaveData<T>& data, const std::string& filePath) {
    return SerializationManager::OverwriteFromJson(data, filePath);
  }
  static SaveData<T>* Load(const std::string& filePath) {
    return dynamic_cast<SaveData<T>*>(
        SerializationManager::LoadFromJson(filePath, engine::TypeRegistry::Global().Register<T>()));
  }
  static void DeleteSaveFile(const std::string& filePath) {
    if (!engine::FileSystem::FileExists(filePath)) return;
    if (!engine::FileSystem::Delete(filePath)) engine::Log::Error("[Save] Error deleting the file at " + filePath);
  }
};

}  // namespace VelkorTools::Core::Save
