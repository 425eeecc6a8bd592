#pragma once
// SaveData<T>: a data asset whose serialized fields are written as one JSON file in the persistent data
// folder and read back into the same object. T is the concrete save class, which registers itself with
// the type registry (its serialized fields make the file).
#include <optional>
#include <string>

#include "VelkorTools/Core/Save/FileConfiguration.h"
#include "VelkorTools/Core/Save/SaveManager.h"
#include "engine/core/Log.h"
#include "engine/reflect/DataAsset.h"

namespace VelkorTools::Core::Save {

template <class T>
class SaveData : public engine::DataAsset {
 public:
  // A new save whose file is the persistent data folder joined with saveName + ".save".
  static T* Create(const std::string& saveName) {
    T* data = Create();
    data->m_saveFileConfig = FileConfiguration(FileConfiguration::DirectoryMode::RelativeToPersistentDataPath,
                                               c_defaultSaveSubFolder, saveName, c_defaultSaveExtension);
    return data;
  }
  static T* Create(const FileConfiguration& saveFileConfig) {
    T* data = Create();
    data->m_saveFileConfig = saveFileConfig;
    return data;
  }
  static T* Create() { return engine::DataAsset::Create<T>(); }
  // Returns the object it is given; nothing calls it.
  static T* Duplicate(T* data) { return data; }

  const std::optional<FileConfiguration>& SaveFileConfig() const { return m_saveFileConfig; }
  void SetSaveFileConfig(const FileConfiguration& config) { m_saveFileConfig = config; }

  void Save() {
    OnBeforeSave();
    if (!HasConfiguration("save")) {
      m_lastSaveFailed = true;
      return;
    }
    const SerializationManager::WriteResult result =
        SaveManager<T>::Write(*this, m_saveFileConfig->GetFilePath(), SerializationManager::ExistingFileResolveMode::Replace);
    m_lastSaveFailed = result != SerializationManager::WriteResult::Written;
    // A failed write keeps the old file; the after-save hook is for saves that happened or were refused.
    if (result != SerializationManager::WriteResult::Failed) OnAfterSave();
  }

  bool Load() {
    OnBeforeLoad();
    bool ok = false;
    if (HasConfiguration("load")) ok = SaveManager<T>::LoadTo(*this, m_saveFileConfig->GetFilePath());
    if (!ok) ResetData();
    OnAfterLoad();
    return ok;
  }

  // True when the latest Save() stored nothing (refused or failed): the file holds an older state.
  bool LastSaveFailed() const { return m_lastSaveFailed; }

  void DeleteFile() {
    if (!HasConfiguration("delete")) return;
    SaveManager<T>::DeleteSaveFile(m_saveFileConfig->GetFilePath());
  }

 protected:
  virtual void ResetData() {}
  virtual void OnBeforeSave() {}
  virtual void OnAfterSave() {}
  virtual void OnBeforeLoad() {}
  virtual void OnAfterLoad() {}

 private:
  static constexpr const char* c_defaultSaveExtension = "save";
  static constexpr const char* c_defaultSaveSubFolder = "";

  bool HasConfiguration(const char* what) const {
    if (m_saveFileConfig) return true;
    engine::Log::Error(std::string("[Save] Error, can not ") + what + " " + Name() + ": it has no file configuration", this);
    return false;
  }

  std::optional<FileConfiguration> m_saveFileConfig;  // not part of the file
  bool m_lastSaveFailed = false;                      // not part of the file
};

}  // namespace VelkorTools::Core::Save
