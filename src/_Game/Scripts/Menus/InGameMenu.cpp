/*
 * Writes numbers into two labels through stored format strings and passes the spawn button's click
 * on to an event. The spawn format is read in Awake, the level format at the first SetLvlCount, in
 * both cases before the label's own text is overwritten.
 */
#include "_Game/Scripts/Menus/InGameMenu.h"

#include "_Game/Scripts/Menus/CompositeFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace Qel::Menus {

void InGameMenu::Describe(engine::TypeBuilder<InGameMenu>& type) {
  type.Name("Qel.Menus.InGameMenu").Base<VelkorTools::Menus::Menu>();
  type.Field("m_spawnText", &InGameMenu::m_spawnText).Private().Serialized();
  type.Field("m_spawnTextFormat", &InGameMenu::m_spawnTextFormat).Private();
  type.Field("OnPlayButtonSpawn", &InGameMenu::OnPlayButtonSpawn).NonSerialized();
  type.Field("m_levelText", &InGameMenu::m_levelText).Private().Serialized();
  type.Field("m_levelTextFormat", &InGameMenu::m_levelTextFormat).Private();
  type.Method("PlayButtonSpawn", &InGameMenu::PlayButtonSpawn);
}

void InGameMenu::Awake() {
  Menu::Awake();
  if (engine::Text* label = m_spawnText.Get()) m_spawnTextFormat = label->GetText();
}

void InGameMenu::SetLvlCount(int value) {
  engine::Text* label = m_levelText.Get();
  if (!label) return;
  // After the first write the label no longer holds its placeholder, so the format is kept apart:
  // "LEVEL {0}" gives "LEVEL 3" for 3, then still "LEVEL 4" for 4.
  if (m_levelTextFormat.empty()) m_levelTextFormat = label->GetText();
  label->SetText(CompositeFormat::Format(m_levelTextFormat, value));
}

void InGameMenu::DisplaySpawnCharge(int nCharge) {
  // Needs Awake to have run, since the format is empty until then.
  if (engine::Text* label = m_spawnText.Get()) label->SetText(CompositeFormat::Format(m_spawnTextFormat, nCharge));
}

void InGameMenu::PlayButtonSpawn() {
  if (OnPlayButtonSpawn.HasListeners()) OnPlayButtonSpawn.Invoke();
}

void InGameMenu::SetSpawnText(engine::Text* label) { m_spawnText = label; }

void InGameMenu::SetLevelText(engine::Text* label) { m_levelText = label; }

}  // namespace Qel::Menus
