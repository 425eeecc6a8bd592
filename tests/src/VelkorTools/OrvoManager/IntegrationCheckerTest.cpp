// Integration checker: the fifteen entries in order with their values, on/off/on giving fifteen again,
// the masked secret key, a state without a name, an empty title, and no settings asset at all.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Velkor/Internal/Configuration/GameInfos.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "Velkor/RegisterTypes.h"
#include "VelkorTools/OrvoManager/IntegrationChecker.h"
#include "VelkorTools/OrvoManager/RegisterTypes.h"
#include "VelkorTools/Menus/RegisterTypes.h"
#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "engine/core/Engine.h"
#include "engine/data/ObjectCloner.h"
#include "engine/data/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/core/SceneObject.h"
#include "engine/data/FileSystem.h"
#include "engine/services/SdkServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Text.h"

namespace IntegrationCheckerTests {

using Velkor::Internal::VelkorInternal;
using Velkor::Internal::Configuration::GameStateDto;
using VelkorTools::OrvoManager::IntegrationChecker;
using VelkorTools::OrvoManager::IntegrationCheckers::Info;
using VelkorTools::OrvoManager::IntegrationCheckers::Panel;
using VelkorTools::OrvoManager::IntegrationCheckers::Title;

// (title, value) of every entry under the list, in sibling order; a section has its text as title.
using Rows = std::vector<std::pair<std::string, std::string>>;

// Checks the rows the integration checker's panel builds from the settings and the SDK services.
// The fixture builds a small panel by hand: a list with one hidden title template and one hidden
// info template, and a checker pointing at the panel. Switching the panel on fills the list with
// copies of the templates, and switching it off takes them back. Tests change the settings object
// first, then activate the panel, then read the visible rows through Listed(). The info rows, the
// checker instance and the loaded settings are process-wide, so they are reset on both sides of
// each test.
class IntegrationCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::RegisterUiTypes();
    Velkor::RegisterTypes();
    VelkorTools::OrvoManager::RegisterTypes();
    Info::ResetStaticStateForTests();
    IntegrationChecker::ResetStaticStateForTests();
    VelkorInternal::ResetForTests();

    engine::SceneObject* panelObject = engine::SceneObject::Create("Panel");
    panelObject->AddComponent<engine::RectTransform>();
    // The list must exist before the templates, because MakeRow parents each one to it.
    list = engine::SceneObject::Create("List");
    list->AddComponent<engine::RectTransform>()->SetParent(&panelObject->GetTransform(), false);
    panel = panelObject->AddComponent<Panel>();
    panel->defaultTitle = MakeRow<Title>("Title");
    panel->defaultInfo = MakeRow<Info>("Info");
    // Hidden only after the templates are wired, so each test starts with a closed panel and its
    // own SetActive(true) is a real change.
    panelObject->SetActive(false);
    checker = engine::SceneObject::Create("Checker")->AddComponent<IntegrationChecker>();
    checker->checkerPanel = panel;
    engine.Step();
  }
  void TearDown() override {
    // Runs while the engine member is still alive, since the fixture's members are destroyed after
    // TearDown.
    Info::ResetStaticStateForTests();
    IntegrationChecker::ResetStaticStateForTests();
    VelkorInternal::ResetForTests();
  }

  template <class Row>
  Row* MakeRow(const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->AddComponent<engine::RectTransform>()->SetParent(&list->GetTransform(), false);
    Row* row = object->AddComponent<Row>();
    row->titleText = AddText(*object, "TitleText");
    // The branch is dropped at compile time for Title, so a row type needs a valueText only if it
    // is Info.
    if constexpr (std::is_same_v<Row, Info>) row->valueText = AddText(*object, "ValueText");
    object->SetActive(false);  // as in the scene: templates are authored hidden
    return row;
  }
  engine::Text* AddText(engine::SceneObject& parent, const std::string& name) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->AddComponent<engine::RectTransform>()->SetParent(&parent.GetTransform(), false);
    return object->AddComponent<engine::Text>();
  }

  Rows Listed() const {
    Rows rows;
    for (engine::Transform* child : list->GetTransform().Children()) {
      // ActiveSelf looks at the object's own flag and not its parents', so hidden templates and
      // returned rows are skipped, yet a row shown under a closed panel is still listed.
      if (!child->GetSceneObject().ActiveSelf()) continue;
      if (Info* info = child->GetSceneObject().GetComponent<Info>()) {
        rows.emplace_back(info->titleText->GetText(), info->valueText->GetText());
      } else if (Title* title = child->GetSceneObject().GetComponent<Title>()) {
        rows.emplace_back(title->titleText->GetText(), "");
      }
    }
    return rows;
  }

  engine::Engine engine;
  engine::SceneObject* list = nullptr;
  Panel* panel = nullptr;
  IntegrationChecker* checker = nullptr;
};

TEST_F(IntegrationCheckerTest, ListsTheFifteenEntriesInOrderFromTheSettingsAndTheServices) {
  // This is the shared settings object, so the values must be written before the panel is
  // activated and reads them.
  auto* configuration = VelkorInternal::ConfigurationObject();
  ASSERT_NE(configuration, nullptr) << "the shipped settings asset";
  configuration->StudioName = "Studio";
  configuration->GameName = "Qel";
  configuration->GameState = GameStateDto::Live;
  configuration->IosConfiguration.MorwickGameKey = "game-key";
  configuration->IosConfiguration.MorwickSecretKey = "very-secret";
  configuration->IosConfiguration.TamselApiKey = "dev-key";
  configuration->IosConfiguration.TamSelAppid = "id123";
  engine::SdkServices& services = engine.GetService<engine::SdkServices>();
  // Makes the "Initialized:" row under MORWICK read "Yes"; the other two such rows are compared
  // with whatever their services report.
  services.Analytics().Initialize();

  EXPECT_EQ(IntegrationChecker::Instance()->CheckerPanel(), panel);
  panel->SetActive(true);
  EXPECT_TRUE(panel->GetSceneObject().ActiveSelf());
  const Rows expected = {
      {"-- ORVO --", ""},       {"Studio Name:", "Studio"}, {"Game Name:", "Qel"}, {"State:", "Live"},
      {"-- CORVANE --", ""},    {"Initialized:", services.Social().IsInitialized() ? "Yes" : "No"},
      {"App ID:", services.Social().AppIds().empty() ? "" : services.Social().AppIds().front()},
      {"-- MORWICK --", ""},    {"Initialized:", "Yes"}, {"Game Key:", "game-key"}, {"Secret Key:", Panel::c_maskedSecret},
      {"-- TAMSEL --", ""},     {"Initialized:", services.Attribution().IsStopped() ? "No" : "Yes"},
      {"App Key:", "dev-key"},  {"App ID:", "id123"},
  };
  EXPECT_EQ(Listed(), expected);
  // Fifteen entries less the four section titles, which are not Info rows, leaves eleven.
  EXPECT_EQ(Info::RowCount(), 11u);
}

TEST_F(IntegrationCheckerTest, OnOffOnRebuildsTheRowsOnceAndTwiceOnDoesNothing) {
  panel->SetActive(true);
  // A second activation must not add rows; building again would list thirty.
  panel->SetActive(true);
  EXPECT_EQ(Listed().size(), 15u);
  panel->SetActive(false);
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(Listed().empty());
  EXPECT_EQ(Info::RowCount(), 0u);
  panel->Open();
  EXPECT_EQ(Listed().size(), 15u);
  // The 2 are the hidden templates. If the second opening made new copies instead of reusing the
  // returned ones, the list would hold 2 + 30 children.
  EXPECT_EQ(list->GetTransform().Children().size(), 2u + 15u) << "the returned rows are reused";
}

TEST_F(IntegrationCheckerTest, StatesWithoutANameShowTheirNumberAndAnEmptyKeyShowsNoMask) {
  auto* configuration = VelkorInternal::ConfigurationObject();
  ASSERT_NE(configuration, nullptr);
  // 7 stands for a value with no name, so the row falls back to the number as text.
  configuration->GameState = static_cast<GameStateDto>(7);
  configuration->IosConfiguration.MorwickSecretKey.clear();
  panel->SetActive(true);
  const Rows rows = Listed();
  EXPECT_EQ(rows[3], (std::pair<std::string, std::string>{"State:", "7"}));
  // Row 10 is the secret key: the mask appears only when there is a key to hide, so an unset key
  // can be told from a set one.
  EXPECT_EQ(rows[10], (std::pair<std::string, std::string>{"Secret Key:", ""}));
}

TEST_F(IntegrationCheckerTest, AnEmptyTitleHasNoColonAndMissingSettingsShowEmptyValues) {
  // Adds a row straight through the template while the panel is closed, so it is the only visible
  // entry in the list.
  panel->defaultInfo->AddInfo("", "value");
  EXPECT_EQ(Listed().back(), (std::pair<std::string, std::string>{"", "value"}));
  // Takes the extra row back, otherwise the count below would be sixteen.
  panel->defaultInfo->UncloneAll();

  // Drops the settings already loaded; without this the panel would go on using them and the
  // folder change would have no effect.
  VelkorInternal::ResetForTests();
  engine::FileSystem::SetContentFolder("/nonexistent/qel-checker-content");
  panel->SetActive(true);
  // Can be restored at once, because the rows were filled during the activation above.
  engine::FileSystem::SetContentFolder("");
  const Rows rows = Listed();
  ASSERT_EQ(rows.size(), 15u);
  // These are the rows fed by the settings. Titles (0, 4, 7, 11) and rows fed by the services (5,
  // 6, 8, 12) are left out, as missing settings do not empty the latter.
  for (size_t i : {1u, 2u, 3u, 9u, 10u, 13u, 14u}) EXPECT_EQ(rows[i].second, "") << rows[i].first;
}

}  // namespace IntegrationCheckerTests

namespace IntegrationCheckerTests {

// The shipped checker: a canvas above the screens, its panel hidden, the open button in the bottom-left
// corner of the safe area (so above the banner), and the panel's templates wired to its list.
TEST(IntegrationCheckerContentTest, TheShippedTemplateOpensOnItsCornerButtonAndListsTheEntries) {
  engine::Engine engine;
  engine::RegisterUiTypes();
  Velkor::RegisterTypes();
  VelkorTools::OrvoManager::RegisterTypes();
  VelkorTools::Menus::RegisterTypes();
  // This test does not use the fixture, so it does the same resets itself, here and again at its
  // end.
  Info::ResetStaticStateForTests();
  IntegrationChecker::ResetStaticStateForTests();
  VelkorInternal::ResetForTests();
  engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  auto* shipped = engine::Resources::Load<engine::SceneObject>("Publisher/IntegrationChecker");
  ASSERT_NE(shipped, nullptr);
  // Works on a copy, so opening the panel does not alter the loaded template.
  engine::SceneObject* root = engine::ObjectCloner::Instantiate(*shipped);
  engine.Step();
  auto* canvas = root->GetComponent<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_GT(canvas->SortingOrder(), 100) << "above every screen, the iris included";
  IntegrationChecker* checker = IntegrationChecker::Instance();
  ASSERT_NE(checker, nullptr);
  Panel* panel = checker->CheckerPanel();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->GetSceneObject().ActiveSelf());

  engine::SceneObject* open = nullptr;
  for (auto* button : root->GetComponentsInChildren<engine::Button>(true)) {
    // Stays null if no button has this name, which the assertion below reports before the object
    // is used.
    if (button->GetSceneObject().Name() == "OpenButton") open = &button->GetSceneObject();
  }
  ASSERT_NE(open, nullptr);
  auto* rect = dynamic_cast<engine::RectTransform*>(&open->GetTransform());
  // Equal minimum and maximum anchors pin the button to one point, and (0, 0) is the bottom-left
  // corner of its parent.
  EXPECT_EQ(rect->AnchorMin(), engine::Vector2(0, 0));
  EXPECT_EQ(rect->AnchorMax(), engine::Vector2(0, 0));
  // The anchors are relative to the direct parent, so that parent must be the safe area itself for
  // the corner to follow it.
  EXPECT_NE(open->GetTransform().Parent()->GetSceneObject().GetComponent<VelkorTools::Menus::Utils::SafeArea>(), nullptr);
  // Invokes the click event directly, without pointer input, so what is tested is the shipped
  // wiring from the button to the panel.
  open->GetComponent<engine::Button>()->OnClick().Invoke();
  EXPECT_TRUE(panel->IsActivated());
  EXPECT_EQ(Info::RowCount(), 11u);
  panel->Close();
  // Closing must hand back all eleven info rows, not just hide the panel around them.
  EXPECT_EQ(Info::RowCount(), 0u);
  // The content folder is process-wide and would otherwise carry over into the next test.
  engine::FileSystem::SetContentFolder("");
  Info::ResetStaticStateForTests();
  IntegrationChecker::ResetStaticStateForTests();
  VelkorInternal::ResetForTests();
}

}  // namespace IntegrationCheckerTests
