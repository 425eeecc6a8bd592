#pragma once
// The life and damage of a character for each level: row 0 is level 1.
#include <vector>

#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel {

class CharactersStat : public engine::DataAsset {
 public:
  struct CharacterStat {
    int m_life = 1;    // starting life at this level
    int m_damage = 1;  // damage of one hit at this level

    int Life() const { return m_life; }
    int Damage() const { return m_damage; }
    static void Describe(engine::TypeBuilder<CharacterStat>& type);
  };

  int Length() const { return static_cast<int>(m_stats.size()); }
  // The row at `level` clamped to the table; a table without rows answers a default row, with an error.
  CharacterStat GetStat(int level) const;

  std::vector<CharacterStat>& Stats() { return m_stats; }

  static void Describe(engine::TypeBuilder<CharactersStat>& type);

 private:
  std::vector<CharacterStat> m_stats;  // one row per character level
};

}  // namespace Qel
