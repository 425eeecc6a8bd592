// The save examples: the example save's default, change and text, its scene component through a whole
// change-save-reload, and the asset save that takes its file configuration from its own field.
#include <gtest/gtest.h>

#include "VelkorTools/Core/Save/Examples/RegisterTypes.h"
#include "VelkorTools/Core/Save/Examples/TestScript.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RegisterUiTypes.h"

namespace {

using namespace VelkorTools::Core::Save;
using namespace VelkorTools::Core::Save::Examples;

// Runs the example saves against real files in the engine's data folder. The first test checks
// only the text of the data, the second drives the scene component through its click handlers and
// reads the result from a label, and the third saves, loads and deletes an asset by its own path.
// The constructor registers the types and removes the component's save file, since a file left by
// an earlier test would be loaded in place of the default.
class SaveExamplesTest : public ::testing::Test {
 protected:
  SaveExamplesTest() {
    engine::RegisterCoreTypes();
    engine::RegisterUiTypes();
    Examples::RegisterTypes();
    engine::FileSystem::Delete(engine::FileSystem::DataFolder() + "/playerSave.save");
  }
  // A scene component with its label.
  TestScript* MakeScript() {
    // The label has to be handed over before the next engine step, because the script starts in
    // that step and writes its text there.
    engine::SceneObject* object = engine::SceneObject::Create("Save example");
    label = object->AddComponent<engine::Text>();
    TestScript* script = object->AddComponent<TestScript>();
    script->SetDebugText(label);
    return script;
  }
  engine::Engine engine;
  engine::Text* label = nullptr;
};

TEST_F(SaveExamplesTest, TheDefaultAndTheChangeReadAsText) {
  ExampleSaveData* save = ExampleSaveData::Create("example");
  save->CreateDefault();
  // Text of one untouched level, with its leading line break. The default has five of them; after
  // ChangeData the first reads True with 20 and four remain.
  const std::string notDone = "\nAchieved (False), Duration = 0";
  EXPECT_EQ(save->ToText(), "Player\nscore = 0" + notDone + notDone + notDone + notDone + notDone);
  save->ChangeData();
  EXPECT_EQ(save->ToText(),
            "Player\nscore = 10\nAchieved (True), Duration = 20" + notDone + notDone + notDone + notDone);
}

TEST_F(SaveExamplesTest, TheComponentShowsTheDefaultThenKeepsAChangeItSavedAcrossARestart) {
  TestScript* first = MakeScript();
  engine.Step();  // starts: no file yet, so the default
  // A search from position 0 backwards can only match at the start, so this is a prefix test; the
  // levels after the score are left unchecked.
  EXPECT_EQ(label->GetText().rfind("Player\nscore = 0\n", 0), 0u);
  first->OnClickModifyData();
  EXPECT_EQ(label->GetText().rfind("Player\nscore = 10\nAchieved (True), Duration = 20", 0), 0u);
  // Saved before the reset, so the 10 that Load brings back can only come from the file: the reset
  // changes the data in memory and not what was written.
  first->OnClickSave();
  first->OnClickResetData();
  EXPECT_EQ(first->SaveExample()->score, 0);
  first->OnClickLoad();
  EXPECT_EQ(first->SaveExample()->score, 10);

  // A new component plays the restart. Nobody calls OnClickLoad on it, so the saved score has to
  // arrive through its own start.
  TestScript* second = MakeScript();
  engine.Step();
  EXPECT_EQ(second->SaveExample()->score, 10);
  EXPECT_TRUE(second->SaveExample()->levels.at(0).isDone);
}

TEST_F(SaveExamplesTest, TheAssetSaveUsesItsOwnConfigurationAndResetsItsScoreWhenNothingLoads) {
  ScriptableSaveData* data = ScriptableSaveData::Create();
  data->saveConfig = FileConfiguration(FileConfiguration::DirectoryMode::RelativeToPersistentDataPath, "examples",
                                       "scriptable", "save");
  data->score = 3.5f;
  data->SaveInEditor();
  const std::string path = engine::FileSystem::DataFolder() + "/examples/scriptable.save";
  EXPECT_TRUE(engine::FileSystem::FileExists(path));
  // Overwritten with another value, so that reading 3.5 again proves the load.
  data->score = 1.0f;
  data->LoadInEditor();
  EXPECT_FLOAT_EQ(data->score, 3.5f);
  data->DeleteFileInEditor();
  EXPECT_FALSE(engine::FileSystem::FileExists(path));
  // With the file gone, the load resets the score to 0 and doesn't keep the 3.5 in memory.
  data->LoadInEditor();
  EXPECT_FLOAT_EQ(data->score, 0.0f);
}

}  // namespace
