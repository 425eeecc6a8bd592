#pragma once
// The screen over the running level: the level number and the spawn charge, each written into its label
// through the format the label was authored with (e.g. "LEVEL {0}", "x{0}"), and the spawn button.
#include <string>

#include "VelkorTools/Menus/Menu.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Qel::Menus {

class InGameMenu : public VelkorTools::Menus::Menu {
 public:
  static void Describe(engine::TypeBuilder<InGameMenu>& type);

  // The level label's authored text is taken as its format the first time.
  void SetLvlCount(int value);
  void DisplaySpawnCharge(int nCharge);
  // For the spawn button's click: the spawn request, when someone listens.
  void PlayButtonSpawn();

  // The spawn request; the level listens to it when it spawns on the button.
  engine::Event<> OnPlayButtonSpawn;

  void SetSpawnText(engine::Text* label);
  void SetLevelText(engine::Text* label);

 protected:
  // Takes the spawn label's authored text as its format.
  void Awake() override;

 private:
  engine::Ref<engine::Text> m_spawnText;
  std::string m_spawnTextFormat;
  engine::Ref<engine::Text> m_levelText;
  std::string m_levelTextFormat;
};

}  // namespace Qel::Menus
