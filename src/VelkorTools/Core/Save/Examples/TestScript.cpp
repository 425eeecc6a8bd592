/*
 * Keeps an example save in memory and a label that shows it. The handlers for change, load and
 * reset act on the save and then rebuild the label's text, while saving leaves the label alone. As
 * long as the reference to the save is empty, the handlers do nothing.
 */
#include "VelkorTools/Core/Save/Examples/TestScript.h"

namespace VelkorTools::Core::Save::Examples {

void TestScript::Describe(engine::TypeBuilder<TestScript>& type) {
  type.Name("VelkorTools.Core.Save.Examples.TestScript");
  type.Field("_debugText", &TestScript::_debugText).Private().Serialized();
  type.Field("_saveExample", &TestScript::_saveExample).Private().Serialized();
  type.Field("_saveData", &TestScript::_saveData).Private().Serialized();
  type.Method("OnClickModifyData", &TestScript::OnClickModifyData);
  type.Method("OnClickSave", &TestScript::OnClickSave);
  type.Method("OnClickLoad", &TestScript::OnClickLoad);
  type.Method("OnClickResetData", &TestScript::OnClickResetData);
}

void TestScript::Start() {
  _saveExample = ExampleSaveData::Create("playerSave");
  // Load() returns false when the file is missing or unreadable, as on a first run; the default
  // set then exists in memory only, until a save.
  if (!_saveExample->Load()) _saveExample->CreateDefault();
  if (ScriptableSaveData* data = _saveData.Get()) data->Load();
  RefreshText();
}

void TestScript::OnClickModifyData() {
  if (ExampleSaveData* save = _saveExample.Get()) save->ChangeData();
  RefreshText();
}

void TestScript::OnClickSave() {
  if (ExampleSaveData* save = _saveExample.Get()) save->Save();
}

void TestScript::OnClickLoad() {
  if (ExampleSaveData* save = _saveExample.Get()) save->Load();
  RefreshText();
}

void TestScript::OnClickResetData() {
  // Touches the object in memory; the file keeps its content until OnClickSave.
  if (ExampleSaveData* save = _saveExample.Get()) save->CreateDefault();
  RefreshText();
}

void TestScript::RefreshText() {
  engine::Text* label = _debugText.Get();
  const ExampleSaveData* save = _saveExample.Get();
  if (label && save) label->SetText(save->ToText());
}

}  // namespace VelkorTools::Core::Save::Examples
