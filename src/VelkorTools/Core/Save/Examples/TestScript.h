#pragma once
// The save example's scene component: it loads (or creates) the example save "playerSave" when it starts,
// shows its text on a label, and offers button handlers to change, save, load and reset it.
#include "VelkorTools/Core/Save/Examples/ExampleSaveData.h"
#include "VelkorTools/Core/Save/Examples/ScriptableSaveData.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Core::Save::Examples {

class TestScript : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<TestScript>& type);

  void OnClickModifyData();
  void OnClickSave();
  void OnClickLoad();
  void OnClickResetData();

  ExampleSaveData* SaveExample() const { return _saveExample.Get(); }
  // Set-up from code (tests); a scene file sets the label.
  void SetDebugText(engine::Text* label) { _debugText = label; }

 protected:
  void Start() override;

 private:
  void RefreshText();

  engine::Ref<engine::Text> _debugText;
  engine::Ref<ExampleSaveData> _saveExample;
  engine::Ref<ScriptableSaveData> _saveData;
};

}  // namespace VelkorTools::Core::Save::Examples
