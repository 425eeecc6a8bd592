// The menus as the content builds them: the manager template's four screens wired into the menu list,
// with their texts and timings, and one round of the level loop's screens played through.
#include <gtest/gtest.h>

#include <string>

#include "CindralProperty/RegisterTypes.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VarnetAnimations/DOSequence.h"
#include "VarnetAnimations/RegisterTypes.h"
#include "VelkorTools/Menus/Body.h"
#include "VelkorTools/Menus/RegisterTypes.h"
#include "VelkorTools/Menus/Transitions/Fade.h"
#include "VelkorTools/Menus/Transitions/Pop.h"
#include "VelkorTools/VibrationManager/RegisterTypes.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "Zub/RegisterTypes.h"
#include "Zub/UITransition.h"
#include "_Game/Scripts/Menus/RegisterTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/data/FileSystem.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"
#include "src/CindralX/PreferenceScratch.h"

namespace {

using VelkorTools::Menus::Menu;
using VelkorTools::Menus::MenuManager;
using VelkorTools::VibrationManager::VibrationManager;

// Loads the shipped menu templates from the content folder, clones them into a running engine and
// checks the live copies. The fixture clears the two managers' static state, registers the types
// and selects the content folder, in that order, before a test body runs. Tests get their manager
// from InstantiateMenus, reach the screens through its menu list, and move tweens and timed steps
// on with RunFor. The engine and the log capture are inherited from the preference fixture, so
// both outlive this class's own destructor body.
class MenuContentTest : public preference_test::PreferenceTest {
 protected:
  MenuContentTest() {
    MenuManager::ResetStaticStateForTests();
    VibrationManager::ResetStaticStateForTests();
    engine::RegisterCoreTypes();
    engine::RegisterUiTypes();
    engine::RegisterTweenTypes();
    CindralProperty::RegisterTypes();
    VarnetAnimations::RegisterTypes();
    VelkorTools::VibrationManager::RegisterTypes();
    VelkorTools::Menus::RegisterTypes();
    Zub::RegisterTypes();
    Qel::Menus::RegisterTypes();
    engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  }
  // Runs before the base class and its engine are torn down. The statics are cleared here as well
  // as in the constructor, so a later test in the same process can't find a manager belonging to
  // this one's engine.
  ~MenuContentTest() override {
    engine::FileSystem::SetContentFolder("");
    MenuManager::ResetStaticStateForTests();
    VibrationManager::ResetStaticStateForTests();
  }

  // The loaded object serves as a template and the clone is what the tests drive. A failed load, a
  // failed clone and a root without a MenuManager all come back as null, so callers assert on the
  // result before using it.
  MenuManager* InstantiateMenus() {
    const engine::SceneObject* root = engine::Resources::Load<engine::SceneObject>("Menus/MenuManager");
    if (!root) return nullptr;
    engine::SceneObject* copy = engine::ObjectCloner::Instantiate(*root);
    return copy ? copy->GetComponent<MenuManager>() : nullptr;
  }
  // Steps whole frames until game time reaches the target, so it can run past it by part of a
  // frame. The microsecond taken off keeps a sum of frame times that lands a rounding error short
  // of the target from costing one more frame.
  void RunFor(double seconds) {
    const double end = engine::Time::GameTimeAsDouble() + seconds - 1e-6;
    while (engine::Time::GameTimeAsDouble() < end) m_engine.Step();
  }
};

TEST_F(MenuContentTest, TheManagerTemplateRegistersFourHiddenScreensWiredIntoTheList) {
  MenuManager* manager = InstantiateMenus();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(MenuManager::Instance(), manager);
  const VelkorTools::Menus::MenuList& list = manager->MenuList();
  ASSERT_NE(list.InGameMenu(), nullptr);
  ASSERT_NE(list.WinMenu(), nullptr);
  ASSERT_NE(list.FillBoxMenu(), nullptr);
  ASSERT_NE(list.TransitionMenu(), nullptr);
  EXPECT_EQ(manager->MenusAsList().size(), 4u);
  EXPECT_EQ(manager->GetMenu("WinMenu"), list.WinMenu());
  // No frame has been stepped yet, so this is the state the screens have straight from the clone.
  for (const auto& menu : manager->MenusAsList()) {
    EXPECT_EQ(menu->State(), Menu::States::Hidden) << menu->ID();
    EXPECT_NE(menu->GetBody(), nullptr) << menu->ID();
  }
  // Screens fade in and out by default; the win screen pops in.
  namespace T = VelkorTools::Menus::Transitions;
  // The casts check the concrete transition class, and a missing transition fails the same way
  // because casting a null pointer gives null.
  EXPECT_NE(dynamic_cast<T::Fade*>(manager->TransitionIn()), nullptr);
  EXPECT_NE(dynamic_cast<T::Fade*>(manager->TransitionOut()), nullptr);
  EXPECT_NE(dynamic_cast<T::Pop*>(list.WinMenu()->TransitionIn()), nullptr);
  Zub::UITransition* iris = list.TransitionMenu()->UITransition();
  ASSERT_NE(iris, nullptr);
  EXPECT_FLOAT_EQ(iris->MaxScale(), 5.0f);
  // The next test relies on this half second: its 0.6 s waits leave 0.1 s of margin for the iris
  // to finish.
  EXPECT_FLOAT_EQ(iris->Duration(), 0.5f);
  // Counted before the vibration template is loaded, so these two checks speak for the menu
  // template alone.
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
  EXPECT_EQ(m_log.Count(engine::LogType::Warning), 0);

  // Vibration has its own template outside the menu one. The constructor cleared its static state,
  // so the instance found below can't be left over from an earlier test.
  const engine::SceneObject* vibration = engine::Resources::Load<engine::SceneObject>("Menus/VibrationManager");
  ASSERT_NE(vibration, nullptr);
  ASSERT_NE(engine::ObjectCloner::Instantiate(*vibration), nullptr);
  EXPECT_NE(VibrationManager::Instance(), nullptr);
}

TEST_F(MenuContentTest, OneRoundOfTheLoopsScreensPlaysThrough) {
  MenuManager* manager = InstantiateMenus();
  ASSERT_NE(manager, nullptr);
  const VelkorTools::Menus::MenuList& list = manager->MenuList();

  // Level request: the cover shows at once and the iris closes, then opens on the level and hides it.
  list.TransitionMenu()->ShowImmediately(nullptr, false);
  bool closed = false;
  list.TransitionMenu()->UITransition()->DOTransitionIn([&closed] { closed = true; });
  RunFor(0.6);
  EXPECT_TRUE(closed);
  list.TransitionMenu()->UITransition()->DOTransitionOut(nullptr);
  RunFor(0.6);
  // The iris needs 0.5 s to open, so at 0.6 s the cover's own hiding has begun but not ended: Hide
  // is the state in progress and Hidden the finished one, reached within the next 0.3 s.
  EXPECT_EQ(list.TransitionMenu()->State(), Menu::States::Hide);  // open, the cover fades out
  RunFor(0.3);
  EXPECT_EQ(list.TransitionMenu()->State(), Menu::States::Hidden);

  // Play: the in-game screen's labels and its spawn button.
  list.InGameMenu()->Show(nullptr, false, nullptr, true);
  list.InGameMenu()->SetLvlCount(3);
  list.InGameMenu()->DisplaySpawnCharge(2);
  int spawns = 0;
  list.InGameMenu()->OnPlayButtonSpawn.AddListener([&spawns] { ++spawns; });
  engine::Button* spawnButton = list.InGameMenu()->GetComponentInChildren<engine::Button>();
  ASSERT_NE(spawnButton, nullptr);
  spawnButton->Press();
  // No frame is stepped between the press and this check, so the listener has to run inside Press
  // itself.
  EXPECT_EQ(spawns, 1);
  std::string labels;
  for (engine::Text* text : list.InGameMenu()->GetComponentsInChildren<engine::Text>()) labels += text->GetText() + ";";
  // The joined string checks the number and order of labels too: 3 from SetLvlCount gives the
  // first, 2 from DisplaySpawnCharge the second, and a third active label would lengthen it.
  EXPECT_EQ(labels, "LEVEL 3;x2;");

  // Win: the screen pops in over 0.35 s, holding touches; then the success text punches while it is
  // typed, and Next comes.
  list.InGameMenu()->Hide(nullptr, nullptr, true);
  list.WinMenu()->Show(nullptr, false, nullptr, true);
  // Checked before any frame runs: input has to be blocked from the moment the screen is shown,
  // while the body is still below full scale.
  EXPECT_TRUE(manager->IsBlocked());
  EXPECT_LT(list.WinMenu()->GetBody()->GetTransform().LocalScale().x, 1.0f);
  // Next is inactive at this point, as the check below confirms, so the lookup passes true where
  // the in-game button's lookup did not.
  engine::Button* next = list.WinMenu()->GetComponentInChildren<engine::Button>(true);
  ASSERT_NE(next, nullptr);
  EXPECT_FALSE(next->GetSceneObject().ActiveSelf());
  auto* punch = list.WinMenu()->GetComponentInChildren<VarnetAnimations::DOSequence>();
  ASSERT_NE(punch, nullptr);
  EXPECT_FALSE(punch->CurrentSequence().IsActive());
  // 0.4 s covers the 0.35 s pop. Reaching Shown is what starts the punch, which was still inactive
  // above.
  RunFor(0.4);
  EXPECT_EQ(list.WinMenu()->State(), Menu::States::Shown);
  EXPECT_EQ(list.WinMenu()->GetBody()->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
  EXPECT_TRUE(punch->CurrentSequence().IsActive());
  RunFor(0.5);
  EXPECT_FALSE(punch->CurrentSequence().IsActive());
  // The punch has to give back the exact scale it started from, or the text would stay slightly
  // enlarged or shrunk.
  EXPECT_EQ(punch->GetTransform().LocalScale(), engine::Vector3(1, 1, 1));
  // 2.5 s after Show in total (0.4 + 0.5 + 1.6), the text is fully typed, Next is active and the
  // touch block is lifted.
  RunFor(1.6);
  EXPECT_TRUE(next->GetSceneObject().ActiveSelf());
  EXPECT_EQ(list.WinMenu()->GetComponentInChildren<engine::Text>()->GetText(), "LEVEL COMPLETE!");
  EXPECT_FALSE(manager->IsBlocked());
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

}  // namespace
