#pragma once
// A save example: a score, a player name and a list of levels, with a default set, a change and a text
// of the whole. Nothing in the game uses it.
#include <cstdint>
#include <string>
#include <vector>

#include "VelkorTools/Core/Save/SaveData.h"

namespace VelkorTools::Core::Save::Examples {

class ExampleSaveData : public SaveData<ExampleSaveData> {
 public:
  class Level {
   public:
    static void Describe(engine::TypeBuilder<Level>& type);
    bool isDone = false;
    float duration = 0.0f;
  };

  static void Describe(engine::TypeBuilder<ExampleSaveData>& type);

  // Score 0, the placeholder name and five levels not done.
  void CreateDefault();
  // Score 10; the first level done in 20 s.
  void ChangeData();
  // The name, "score = " and the score, then "Achieved (True), Duration = 20" per level, one per line.
  std::string ToText() const;

  static constexpr const char* c_defaultPlayerName = "Player";

  int32_t score = 0;
  std::string playerName;
  std::vector<Level> levels;
};

}  // namespace VelkorTools::Core::Save::Examples
