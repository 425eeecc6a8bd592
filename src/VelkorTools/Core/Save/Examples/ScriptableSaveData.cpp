/*
 * Describes the asset's fields and editor methods, and hooks into saving and loading so that both
 * use the file configuration held in the asset.
 */
#include "VelkorTools/Core/Save/Examples/ScriptableSaveData.h"

namespace VelkorTools::Core::Save::Examples {

void ScriptableSaveData::Describe(engine::TypeBuilder<ScriptableSaveData>& type) {
  type.Name("VelkorTools.Core.Save.Examples.ScriptableSaveData");
  type.Field("saveConfig", &ScriptableSaveData::saveConfig).Private().Serialized();
  type.Field("lastSaveDate", &ScriptableSaveData::lastSaveDate);
  type.Field("score", &ScriptableSaveData::score);
  type.Method("SaveInEditor", &ScriptableSaveData::SaveInEditor);
  type.Method("LoadInEditor", &ScriptableSaveData::LoadInEditor);
  type.Method("DeleteFileInEditor", &ScriptableSaveData::DeleteFileInEditor);
}

void ScriptableSaveData::ResetData() {
  SaveData::ResetData();
  // Load() calls this when nothing could be read; saveConfig and lastSaveDate are left alone.
  score = 0.0f;
}

void ScriptableSaveData::OnBeforeSave() {
  SaveData::OnBeforeSave();
  // Save() checks for a configuration only after this hook, so the asset needs no earlier set-up.
  SetSaveFileConfig(saveConfig);
}

void ScriptableSaveData::OnBeforeLoad() {
  SaveData::OnBeforeLoad();
  SetSaveFileConfig(saveConfig);
}

}  // namespace VelkorTools::Core::Save::Examples
