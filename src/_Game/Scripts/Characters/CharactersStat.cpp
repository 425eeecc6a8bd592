/*
 * Looks up a character's stats row by clamped level and describes the table and its row type to
 * the reflection system.
 */
#include "_Game/Scripts/Characters/CharactersStat.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Qel {

CharactersStat::CharacterStat CharactersStat::GetStat(int level) const {
  if (m_stats.empty()) {
    engine::Log::Error("The stats table " + Name() + " has no rows", this);
    return CharacterStat{};
  }
  // The clamp needs Length() - 1 to be at least 0, which the empty check ensures. With 5 rows,
  // level -2 reads row 0 and level 9 reads row 4.
  return m_stats[static_cast<size_t>(std::clamp(level, 0, Length() - 1))];
}

void CharactersStat::CharacterStat::Describe(engine::TypeBuilder<CharacterStat>& type) {
  type.Name("Qel.CharactersStat+CharacterStat");
  type.Field("m_life", &CharacterStat::m_life).Private().Serialized();
  type.Field("m_damage", &CharacterStat::m_damage).Private().Serialized();
}

void CharactersStat::Describe(engine::TypeBuilder<CharactersStat>& type) {
  type.Name("Qel.CharactersStat");
  type.Field("m_stats", &CharactersStat::m_stats).Private().Serialized();
}

}  // namespace Qel
