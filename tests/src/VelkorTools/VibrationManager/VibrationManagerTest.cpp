// The vibration manager: presets reach the haptics stand-in only while the stored switch is on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/VibrationManager/RegisterTypes.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/services/SdkServices.h"
#include "src/CindralX/PreferenceScratch.h"

namespace {

using engine::HapticPreset;
using engine::Preferences;
using VelkorTools::VibrationManager::VibrationManager;

// The fixture starts each test with no manager left over and with the manager's types registered.
// Tests then drive the manager through its public calls and read the result from the haptics
// journal or the stored preference.
class VibrationManagerTest : public preference_test::PreferenceTest {
 protected:
  void SetUp() override {
    VibrationManager::ResetStaticStateForTests();
    VelkorTools::VibrationManager::RegisterTypes();
  }
  // Keeps journal order and repeats, so comparing the list also shows that no extra request got
  // through.
  std::vector<int> PlayedPresets() {
    std::vector<int> presets;
    for (const engine::JournalEntry& entry : m_engine.GetService<engine::SdkServices>().Journal().EntriesOf("haptics")) {
      presets.push_back(entry.args["preset"].get<int>());
    }
    return presets;
  }
};

TEST_F(VibrationManagerTest, IsCreatedOnFirstAccessAndPlaysWhileTheSwitchIsAbsent) {
  VibrationManager* manager = VibrationManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetSceneObject().Name(), "VelkorTools.VibrationManager.VibrationManager");
  EXPECT_EQ(manager->GetSceneObject().GetScene(), &m_engine.KeptScene());
  EXPECT_TRUE(manager->IsEnableInSettings());
  manager->Vibrate(HapticPreset::MediumImpact);
  manager->Vibrate(HapticPreset::None);  // forwarded like any other preset
  // The journal holds the presets' numbers: 5 is MediumImpact and 9 is None.
  EXPECT_EQ(PlayedPresets(), (std::vector<int>{5, 9}));
}

TEST_F(VibrationManagerTest, SwitchingOffSilencesEveryRequestUntilSwitchedBackOn) {
  VibrationManager* manager = VibrationManager::Instance();
  manager->SwitchVibration();
  // The -1 default tells a missing key from a stored 0, so this proves the switch was really
  // written.
  EXPECT_EQ(Preferences::GetInt("VibrationEnabled", -1), 0);
  manager->Vibrate(HapticPreset::Success);
  EXPECT_TRUE(PlayedPresets().empty());

  // The store is read at every request, so a change made elsewhere applies at once.
  Preferences::SetInt("VibrationEnabled", 1);
  manager->Vibrate(HapticPreset::LightImpact);
  // Two flips take the stored 1 to 0 and back to 1, so the next request must play.
  manager->SwitchVibration();
  manager->SwitchVibration();
  manager->Vibrate(HapticPreset::Success);
  // LightImpact is 4 and Success is 1. The earlier Success, asked for while off, is dropped and
  // not replayed later.
  EXPECT_EQ(PlayedPresets(), (std::vector<int>{4, 1}));
}

TEST_F(VibrationManagerTest, StartRaisesTheChangeEventsOnceWithTheStoredValue) {
  Preferences::SetInt("VibrationEnabled", 0);
  // The listeners have to be added before the first frame, because Start raises the events there.
  VibrationManager* manager = engine::SceneObject::Create("haptics")->AddComponent<VibrationManager>();
  std::vector<bool> updated;
  std::vector<std::string> order;
  manager->VibrationEnabled().OnValueUpdated.AddListener([&](bool v) {
    updated.push_back(v);
    order.push_back("updated");
  });
  manager->VibrationEnabled().OnValueUpdated2.AddListener([&](bool, bool) { order.push_back("updated2"); });
  // The second frame would expose a repeated event, as the list must hold exactly one false.
  m_engine.RunFrames(2);
  EXPECT_EQ(updated, std::vector<bool>{false});
  EXPECT_EQ(order, (std::vector<std::string>{"updated", "updated2"}));

  manager->SwitchVibration();
  EXPECT_EQ(updated, (std::vector<bool>{false, true}));
}

TEST(VibrationManagerRestartTest, TheSwitchSurvivesARestart) {
  preference_test::ScratchDataFolder folder;
  {
    // The block destroys the first engine before the second exists, while the scratch folder
    // outlives both.
    engine::Engine first;
    VibrationManager::ResetStaticStateForTests();
    VibrationManager::Instance()->SwitchVibration();
  }
  engine::Engine second;
  // Without this reset, Instance could hand back the first engine's manager instead of one that
  // reads the store.
  VibrationManager::ResetStaticStateForTests();
  EXPECT_FALSE(VibrationManager::Instance()->IsEnableInSettings());
}

}  // namespace
