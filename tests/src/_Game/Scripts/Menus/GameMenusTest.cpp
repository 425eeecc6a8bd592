// The game's screens: label formats of the in-game screen, the win screen's typing and its Next button,
// the fill box's steps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "_Game/Scripts/Menus/CompositeFormat.h"
#include "_Game/Scripts/Menus/FillBoxMenu.h"
#include "_Game/Scripts/Menus/InGameMenu.h"
#include "_Game/Scripts/Menus/WinMenu.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/services/SdkServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/CindralX/PreferenceScratch.h"

namespace {

using Qel::Menus::CompositeFormat;
using Qel::Menus::FillBoxMenu;
using Qel::Menus::InGameMenu;
using Qel::Menus::WinMenu;
using VelkorTools::Menus::MenuManager;
using VelkorTools::VibrationManager::VibrationManager;

// Clears the menu and vibration singletons around each test; the engine and the log capture come
// from the base class. This is done in the constructor, not in SetUp, because WinMenuTest builds
// its screen in its own constructor, which runs after this one and before SetUp.
class GameMenusTest : public preference_test::PreferenceTest {
 protected:
  GameMenusTest() {
    MenuManager::ResetStaticStateForTests();
    VibrationManager::ResetStaticStateForTests();
  }
  // Runs before the base class is destroyed, so the singletons are cleared while the inherited
  // engine still exists.
  ~GameMenusTest() override {
    MenuManager::ResetStaticStateForTests();
    VibrationManager::ResetStaticStateForTests();
  }

  static engine::Text* Label(engine::SceneObject& parent, const std::string& name, const std::string& text) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform().SetParent(&parent.GetTransform());
    engine::Text* label = object->AddComponent<engine::Text>();
    label->SetText(text);
    return label;
  }
  // Steps whole frames until the game clock reaches the target. The small margin keeps rounding in
  // the summed frame times from costing an extra frame: for a target of 1.6, a clock at 1.5999999
  // already counts as there. Game time has to be moving, or the loop does not end.
  void RunUntil(double gameSeconds) {
    while (engine::Time::GameTimeAsDouble() < gameSeconds - 1e-6) m_engine.Step();
  }
};

// Each format is filled with 7. Doubled braces come out as single ones, so "{{0}} {0}" gives "{0}
// 7", and a format specifier is accepted but ignored, so "{0:D2}" gives "7" and not "07". A format
// with another index, a lone closing brace or an unclosed placeholder comes back unchanged with
// one logged error.
TEST_F(GameMenusTest, CompositeFormatsFillPlaceholderZeroOnly) {
  struct Case {
    const char* format;
    const char* expected;
    bool error;
  };
  const std::vector<Case> cases = {
      {"x{0}", "x7", false},           {"LEVEL {0}", "LEVEL 7", false}, {"{0}/{0}", "7/7", false},
      {"{{0}} {0}", "{0} 7", false},   {"{0:D2}", "7", false},          {"no placeholder", "no placeholder", false},
      {"{1}", "{1}", true},            {"a}b", "a}b", true},            {"{0", "{0", true},
  };
  for (const Case& c : cases) {
    // The counts are per case: without this, the second bad format would find two errors instead
    // of one.
    m_log.Clear();
    EXPECT_EQ(CompositeFormat::Format(c.format, 7), c.expected) << c.format;
    EXPECT_EQ(m_log.Count(engine::LogType::Error), c.error ? 1 : 0) << c.format;
  }
  EXPECT_EQ(CompositeFormat::Format("x{0}", -1), "x-1");
}

TEST_F(GameMenusTest, InGameLabelsKeepTheFormatsTheyWereAuthoredWith) {
  engine::SceneObject* object = engine::SceneObject::Create("InGameMenu");
  engine::Text* spawn = Label(*object, "Spawn", "x{0}");
  engine::Text* level = Label(*object, "Level", "LEVEL {0}");
  // Switched off while the component is added, so that it wakes only after both labels are linked.
  object->SetActive(false);
  InGameMenu* menu = object->AddComponent<InGameMenu>();
  menu->SetSpawnText(spawn);
  menu->SetLevelText(level);
  object->SetActive(true);  // wakes: the spawn format is taken now

  menu->DisplaySpawnCharge(3);
  EXPECT_EQ(spawn->GetText(), "x3");
  menu->DisplaySpawnCharge(-1);
  EXPECT_EQ(spawn->GetText(), "x-1");
  menu->SetLvlCount(4);
  menu->SetLvlCount(12);  // the first format again, not "LEVEL 4"
  EXPECT_EQ(level->GetText(), "LEVEL 12");

  menu->PlayButtonSpawn();  // nobody listens: nothing happens
  int requests = 0;
  menu->OnPlayButtonSpawn.AddListener([&requests] { ++requests; });
  menu->PlayButtonSpawn();
  EXPECT_EQ(requests, 1);
}

// Builds a win screen from a label and a Next button, linked while the object is inactive so that
// the menu wakes with both in place. ShowAndWatch plays one showing and leaves its timings in
// m_typedAt and m_nextAt for the test to compare. It does not clear them, so a test that watches
// twice has to do so in between.
class WinMenuTest : public GameMenusTest {
 protected:
  WinMenuTest() {
    engine::SceneObject* object = engine::SceneObject::Create("WinMenu");
    m_text = Label(*object, "Success", "");
    engine::SceneObject* next = engine::SceneObject::Create("Next");
    next->GetTransform().SetParent(&object->GetTransform());
    m_next = next->AddComponent<engine::Button>();
    next->AddComponent<engine::Image>();
    object->SetActive(false);
    m_menu = object->AddComponent<WinMenu>();
    m_menu->SetSuccessText(m_text);
    m_menu->SetNextButton(m_next);
    object->SetActive(true);
  }

  // Shows the screen with this text and records, frame by frame, when the label grew and when Next came.
  void ShowAndWatch(const std::string& text, double seconds) {
    // Set before the show, because the menu takes its text from the label at that moment and then
    // blanks it to type from nothing.
    m_text->SetText(text);
    m_menu->ShowImmediately(nullptr, false);
    EXPECT_EQ(m_text->GetText(), "");
    EXPECT_FALSE(m_next->GetSceneObject().ActiveSelf());
    const double start = engine::Time::UnscaledTimeAsDouble();
    size_t length = 0;
    // Runs on unscaled time, and looks at the label only after each step, so a recorded time can
    // lag the real moment by up to a frame. That is why the tests compare with a tolerance of a
    // few frames.
    while (engine::Time::UnscaledTimeAsDouble() - start < seconds) {
      m_engine.Step();
      const double at = engine::Time::UnscaledTimeAsDouble() - start;
      // Compares byte lengths and adds one entry per change, however many bytes arrived. In UTF-8
      // "é😀" goes from 0 to 2 to 6 bytes, which makes two entries; a pair written in halves would
      // add a third.
      if (m_text->GetText().size() != length) {
        length = m_text->GetText().size();
        m_typedAt.push_back(at);
      }
      // Only the first sighting counts; once m_nextAt is zero or more it stays.
      if (m_nextAt < 0 && m_next->GetSceneObject().ActiveSelf()) m_nextAt = at;
    }
  }

  engine::Text* m_text = nullptr;
  engine::Button* m_next = nullptr;
  WinMenu* m_menu = nullptr;
  std::vector<double> m_typedAt;
  // Negative means that Next has not been seen yet.
  double m_nextAt = -1.0;
};

constexpr double c_frame = 1.0 / 60.0;

TEST_F(WinMenuTest, TypesOneLetterEveryStepThenShowsNextAfterItsDelay) {
  ShowAndWatch("ABCDEFGHIJ", 2.5);
  EXPECT_EQ(m_text->GetText(), "ABCDEFGHIJ");
  ASSERT_EQ(m_typedAt.size(), 10u);
  for (size_t i = 0; i < m_typedAt.size(); ++i) EXPECT_NEAR(m_typedAt[i], 0.1 * i, 1.5 * c_frame) << i;
  EXPECT_NEAR(m_nextAt, 1.9, 2.5 * c_frame);
}

// The first letter needs no waiting step, so Next is due at 0 + 1.0 s. An empty text types nothing
// but must still reach the same delay, or the player would be left without a button.
TEST_F(WinMenuTest, OneLetterIsTypedAtOnceAndAnEmptyTextStillGetsNext) {
  ShowAndWatch("!", 1.5);
  ASSERT_EQ(m_typedAt.size(), 1u);
  EXPECT_LE(m_typedAt[0], 1.5 * c_frame);
  EXPECT_NEAR(m_nextAt, 1.0, 2.5 * c_frame);

  m_typedAt.clear();
  m_nextAt = -1.0;
  // Hidden before the second showing, in which ShowAndWatch also checks that the Next button left
  // on by the first is off again.
  m_menu->HideImmediately(nullptr);
  ShowAndWatch("", 1.5);
  EXPECT_TRUE(m_typedAt.empty());
  EXPECT_NEAR(m_nextAt, 1.0, 2.5 * c_frame);
}

TEST_F(WinMenuTest, TheTextIsTakenFromTheLabelAtEveryShowAndWideCharactersStayWhole) {
  ShowAndWatch("é😀", 1.2);
  EXPECT_EQ(m_text->GetText(), "é😀");
  EXPECT_EQ(m_typedAt.size(), 2u);  // three UTF-16 units, the pair written in one piece
}

TEST_F(WinMenuTest, NextPlaysTheSuccessHapticBesideTheGamesListeners) {
  int nextRequests = 0;
  m_menu->AddOnNextButtonListener([&nextRequests] { ++nextRequests; });
  // Pressed without showing the screen first: the menu's own reaction has to be connected by the
  // time it has woken. The haptic is then read from the SDK journal, so no device is needed.
  m_next->Press();
  EXPECT_EQ(nextRequests, 1);
  const auto haptics = m_engine.GetService<engine::SdkServices>().Journal().EntriesOf("haptics");
  ASSERT_EQ(haptics.size(), 1u);
  EXPECT_EQ(haptics[0].args["preset"].get<int>(), 1);
}

// Walks a box of four steps from step 1 to full. Init shows 1/4 as 25%, and each PlayProgression
// moves one step and reports the step it reached, so the listener collects 2, 3 and 4 but not the
// starting step.
TEST_F(GameMenusTest, AFillBoxOfFourStepsFillsFromOneAndResetsWhenFull) {
  engine::SceneObject* object = engine::SceneObject::Create("FillBoxMenu");
  engine::SceneObject* result = engine::SceneObject::Create("Result");
  result->GetTransform().SetParent(&object->GetTransform());
  engine::CanvasGroup* picture = result->AddComponent<engine::CanvasGroup>();
  engine::SceneObject* box = engine::SceneObject::Create("Box");
  box->GetTransform().SetParent(&object->GetTransform());
  engine::Image* fill = box->AddComponent<engine::Image>();
  engine::Text* percent = Label(*object, "Percent", "");
  FillBoxMenu* menu = object->AddComponent<FillBoxMenu>();
  menu->SetResultImage(picture);
  menu->SetProgressionImage(fill);
  menu->SetProgressionText(percent);
  std::vector<int> ended;
  menu->AddOnProgressionAnimationEndedListener([&ended](int step) { ended.push_back(step); });

  // A step count of zero would leave nothing to divide the progress by; the call logs an error and
  // leaves the menu uninitialized, and a later valid Init still works.
  menu->Init(0, 0);  // no steps: refused
  EXPECT_FALSE(menu->IsInitialized());
  EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "FillBoxMenu.Init needs a positive step count; got 0"));

  menu->Init(4, 1);
  EXPECT_TRUE(menu->IsInitialized());
  EXPECT_FLOAT_EQ(picture->Alpha(), 0.0f);
  EXPECT_EQ(percent->GetText(), "25%");
  EXPECT_TRUE(m_log.Contains(engine::LogType::Log, "Init FillBox: 25% | 1/4"));

  for (int i = 0; i < 3; ++i) {
    menu->PlayProgression();
    // Gives each animation 1.6 s of game time to end before the next one is asked for; the
    // listener's list below depends on it.
    RunUntil(engine::Time::GameTimeAsDouble() + 1.6);
  }
  EXPECT_EQ(ended, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(menu->CurrentStep(), 4);
  EXPECT_FLOAT_EQ(fill->FillAmount(), 1.0f);
  EXPECT_EQ(percent->GetText(), "100%");
  EXPECT_TRUE(m_log.Contains(engine::LogType::Log, "Progress FillBox: 75% | 3/4"));
  EXPECT_TRUE(m_log.Contains(engine::LogType::Log, "Reset FillBox"));
  EXPECT_FLOAT_EQ(picture->Alpha(), 1.0f);
  // The reset at the last step clears only the initialized state as far as is checked here: the
  // step stays 4, the fill 1.0, the label "100%" and the result picture, hidden by Init, stays
  // fully visible.
  EXPECT_FALSE(menu->IsInitialized());
}

}  // namespace
