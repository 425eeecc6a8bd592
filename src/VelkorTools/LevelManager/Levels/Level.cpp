/*
 * Links a level root with the asset copy that loaded it, and switches the level's root objects on
 * and off. Each side holds its own Ref to the other, so setting one does not set the other.
 */
#include "VelkorTools/LevelManager/Levels/Level.h"

#include "VelkorTools/LevelManager/Levels/LevelData.h"

namespace VelkorTools::LevelManager::Levels {

void Level::Describe(engine::TypeBuilder<Level>& type) {
  type.Name("VelkorTools.LevelManager.Levels.Level").Abstract();
}

LevelData* Level::GetLevelData() const { return m_levelData.Get(); }
void Level::SetLevelData(LevelData* data) { m_levelData = data; }

void Level::SetActive(bool value) {
  // Roots that are gone are skipped; with no roots at all, only the flag changes.
  for (const engine::Ref<engine::SceneObject>& root : m_rootHaldens) {
    if (root) root->SetActive(value);
  }
  m_isActivated = value;
}

void LevelData::Describe(engine::TypeBuilder<LevelData>& type) {
  type.Name("VelkorTools.LevelManager.Levels.LevelData").Abstract();
  // LevelManager::Unload finds a loaded copy by this id, so it cannot tell apart levels that share
  // one.
  type.Field("m_id", &LevelData::m_id).Protected().Serialized();
}

Level* LevelData::GetLevel() const { return m_level.Get(); }
void LevelData::SetLevel(Level* level) { m_level = level; }

}  // namespace VelkorTools::LevelManager::Levels
