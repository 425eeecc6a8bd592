/*
 * Describes the example save and its nested level class to the type system, and fills, changes and
 * prints their values in memory.
 */
#include "VelkorTools/Core/Save/Examples/ExampleSaveData.h"

#include "engine/reflect/NumberText.h"

namespace VelkorTools::Core::Save::Examples {

void ExampleSaveData::Level::Describe(engine::TypeBuilder<Level>& type) {
  type.Name("VelkorTools.Core.Save.Examples.ExampleSaveData+Level");
  type.Field("isDone", &Level::isDone);
  type.Field("duration", &Level::duration);
}

void ExampleSaveData::Describe(engine::TypeBuilder<ExampleSaveData>& type) {
  type.Name("VelkorTools.Core.Save.Examples.ExampleSaveData");
  type.Field("score", &ExampleSaveData::score);
  type.Field("playerName", &ExampleSaveData::playerName);
  type.Field("levels", &ExampleSaveData::levels);
}

void ExampleSaveData::CreateDefault() {
  score = 0;
  playerName = c_defaultPlayerName;
  // Replaces the whole list, so marks made by ChangeData are dropped when this is used as a reset.
  levels = std::vector<Level>(5);
}

void ExampleSaveData::ChangeData() {
  score = 10;
  if (levels.empty()) return;  // nothing to mark before a default set exists
  levels.front().isDone = true;
  levels.front().duration = 20.0f;
}

std::string ExampleSaveData::ToText() const {
  std::string text = playerName + "\n" + "score = " + std::to_string(score);
  for (const Level& level : levels) {
    // The line break comes before each level, so the text has none at its end and an empty list
    // leaves just the name and score.
    text += "\nAchieved (" + std::string(level.isDone ? "True" : "False") + "), Duration = " +
            engine::ShortestText(level.duration);
  }
  return text;
}

}  // namespace VelkorTools::Core::Save::Examples
