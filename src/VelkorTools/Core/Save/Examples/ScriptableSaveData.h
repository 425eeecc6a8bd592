#pragma once
// A save example kept as an asset: its file configuration is one of its own fields, copied into the save's
// configuration before every save and load. Nothing in the game uses it.
#include <string>

#include "VelkorTools/Core/Save/FileConfiguration.h"
#include "VelkorTools/Core/Save/SaveData.h"

namespace VelkorTools::Core::Save::Examples {

class ScriptableSaveData : public SaveData<ScriptableSaveData> {
 public:
  static void Describe(engine::TypeBuilder<ScriptableSaveData>& type);

  // The editor's buttons.
  void SaveInEditor() { Save(); }
  void LoadInEditor() { Load(); }
  void DeleteFileInEditor() { DeleteFile(); }

  FileConfiguration saveConfig;   // "Save config"
  std::string lastSaveDate;       // "Data": a date and time as text; nothing writes it
  float score = 0.0f;

 protected:
  void ResetData() override;
  void OnBeforeSave() override;
  void OnBeforeLoad() override;
};

}  // namespace VelkorTools::Core::Save::Examples
