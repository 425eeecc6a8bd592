// Menus and the menu manager: registration, the order of hooks, events, activation and callbacks for
// immediate and animated changes, the input blocker's count, hiding all, invisible mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "VelkorTools/Menus/MenuVisibility.h"
#include "src/VelkorTools/Menus/MenuFixtures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace menu_test {
namespace {

using States = Menu::States;
using Lines = std::vector<std::string>;

// The tests build menus with the shared fixture, change them through Menu or MenuManager, and
// compare states and the lines that hooks, events and callbacks append to the global Trace. The +
// or - ending a hook's line shows whether the object was active at that moment, so order and
// activation are checked together. Transitions last two frames unless a test sets another number,
// and frames pass only through RunFrames, so a test can stop halfway through a change. Child menus
// have to exist before the MenuManager component is added, because it registers them as it wakes.
TEST_F(MenuTest, WakeRegistersChildMenusInHierarchyOrderAndBuildsAHiddenBlocker) {
  engine::SceneObject* root = engine::SceneObject::Create("Menus");
  TracedMenu* first = AddMenu(*root, "First");
  TracedMenu* shown = AddMenu(*root, "Shown", true);
  TracedMenu* asleep = AddMenu(*root, "Asleep");
  asleep->GetSceneObject().SetActive(false);  // inactive menus are registered too
  // Asleep was created last but now sits below First, so hierarchy order and creation order
  // differ.
  asleep->GetSceneObject().GetTransform().SetParent(&first->GetTransform());
  // Casting to a reference throws if the menu's transform isn't a RectTransform. The offset set
  // next is there to be removed: registration must bring the menu back to (0, 0).
  engine::RectTransform& rect = dynamic_cast<engine::RectTransform&>(first->GetTransform());
  rect.SetAnchoredPosition({40.0f, -12.0f});

  MenuManager* manager = root->AddComponent<MenuManager>();

  ASSERT_EQ(manager->MenusAsList().size(), 3u);
  EXPECT_EQ(manager->MenusAsList()[0].Get(), first);
  EXPECT_EQ(manager->MenusAsList()[1].Get(), asleep);  // depth first: First's child before Shown
  EXPECT_EQ(manager->MenusAsList()[2].Get(), shown);
  EXPECT_EQ(manager->GetMenu("Shown"), shown);
  // All three menus have this type; the lookup by type gives the first one registered.
  EXPECT_EQ(manager->GetMenu<TracedMenu>(), first);
  EXPECT_EQ(first->State(), States::Hidden);
  EXPECT_FALSE(first->GetSceneObject().ActiveSelf());
  EXPECT_EQ(shown->State(), States::Shown);
  EXPECT_EQ(rect.AnchoredPosition(), engine::Vector2(0.0f, 0.0f));
  // Hidden at registration: no hooks; shown at registration: the immediate show's hooks.
  EXPECT_EQ(Trace(), (Lines{"Shown.ShowStart+", "Shown.ShowStartEvent+", "Shown.ShowEnd+", "Shown.ShowEndEvent+"}));
  EXPECT_NE(first->GetComponent<engine::Canvas>(), nullptr);
  EXPECT_NE(first->GetComponent<engine::GraphicRaycaster>(), nullptr);

  engine::SceneObject* blocker = manager->Blocker();
  ASSERT_NE(blocker, nullptr);
  EXPECT_EQ(blocker->Name(), "Blocker");
  EXPECT_EQ(blocker->ParentObject(), root);
  EXPECT_FALSE(blocker->ActiveSelf());
  const engine::Canvas* canvas = blocker->GetComponent<engine::Canvas>();
  EXPECT_EQ(canvas->GetRenderMode(), engine::RenderMode::ScreenSpaceOverlay);
  EXPECT_EQ(canvas->SortingOrder(), 999999);
  EXPECT_NE(blocker->GetComponent<engine::GraphicRaycaster>(), nullptr);
  const engine::Image* image = blocker->GetComponent<engine::Image>();
  // Fully transparent yet a raycast target: the blocker catches input without being seen, and its
  // high sorting order puts it in front.
  EXPECT_EQ(image->GetColor(), engine::Color(0, 0, 0, 0));
  EXPECT_TRUE(image->RaycastTarget());

  EXPECT_EQ(manager->GetMenu("Nope"), nullptr);
  EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "Unable to find menu Nope!"));
}

// The second menu is left untouched in NotInit, and the name still leads to the first. That the
// blocker exists shows the wake carried on past the error.
TEST_F(MenuTest, ADuplicateNameIsSkippedWithAnErrorAndTheWakeGoesOn) {
  engine::SceneObject* root = engine::SceneObject::Create("Menus");
  TracedMenu* first = AddMenu(*root, "Same");
  TracedMenu* second = AddMenu(*root, "Same");
  MenuManager* manager = root->AddComponent<MenuManager>();
  EXPECT_EQ(manager->MenusAsList().size(), 1u);
  EXPECT_EQ(manager->GetMenu("Same"), first);
  EXPECT_EQ(second->State(), States::NotInit);
  EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "A menu named Same is already registered"));
  EXPECT_NE(manager->Blocker(), nullptr);
}

// An immediate show activates the object before its first hook and runs the callback between the
// start and end hooks. An immediate hide deactivates first and runs the callback last.
TEST_F(MenuTest, ImmediateChangesRunHooksCallbackAndActivationInOrder) {
  MakeManager();
  m_a->ShowImmediately(TraceCallback("callback"), false);
  EXPECT_EQ(Trace(), (Lines{"A.ShowStart+", "A.ShowStartEvent+", "callback", "A.ShowEnd+", "A.ShowEndEvent+"}));
  EXPECT_EQ(m_a->State(), States::Shown);

  Trace().clear();
  m_a->HideImmediately(TraceCallback("callback"));
  EXPECT_EQ(Trace(), (Lines{"A.HideStart-", "A.HideStartEvent-", "A.HideEnd-", "A.HideEndEvent-", "callback"}));
  EXPECT_EQ(m_a->State(), States::Hidden);

  // No transition anywhere: the animated calls take the immediate path in the same call.
  Trace().clear();
  // The null transition falls back to the menu's own and then to the manager's, and neither is set
  // here. Blocking is asked for, but with nothing to animate no block remains.
  m_a->Show(TraceCallback("callback"), false, nullptr, true);
  m_a->Hide(TraceCallback("hidden"), nullptr, true);
  EXPECT_EQ(Trace(), (Lines{"A.ShowStart+", "A.ShowStartEvent+", "callback", "A.ShowEnd+", "A.ShowEndEvent+",
                            "A.HideStart-", "A.HideStartEvent-", "A.HideEnd-", "A.HideEndEvent-", "hidden"}));
  EXPECT_FALSE(BlockerActive());
}

// Unlike an immediate show, the start hooks run while the object is still inactive, hence their
// minus signs. It is active by the time Show returns, so the transition has something visible to
// animate.
TEST_F(MenuTest, AnAnimatedShowActivatesAfterItsStartHooksAndCallsBackBeforeItsEndHook) {
  MakeManager();
  m_a->Show(TraceCallback("callback"), false, m_transition, true);
  EXPECT_EQ(Trace(), (Lines{"A.ShowStart-", "A.ShowStartEvent-"}));
  EXPECT_EQ(m_a->State(), States::Show);
  EXPECT_TRUE(m_a->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(BlockerActive());

  // One of the transition's two frames has passed, so the menu must still be in Show; the second
  // frame ends it.
  m_engine.RunFrames(1);
  EXPECT_EQ(m_a->State(), States::Show);
  m_engine.RunFrames(1);
  EXPECT_EQ(m_a->State(), States::Shown);
  EXPECT_FALSE(BlockerActive());
  EXPECT_EQ(Trace(), (Lines{"A.ShowStart-", "A.ShowStartEvent-", "callback", "A.ShowEnd+", "A.ShowEndEvent+"}));
}

// The object must stay active while the transition plays, so the start hooks record + and the end
// hooks -.
TEST_F(MenuTest, AnAnimatedHideKeepsTheObjectActiveUntilItsEndAndCallsBackLast) {
  MakeManager();
  m_a->ShowImmediately(nullptr, false);
  Trace().clear();
  m_a->Hide(TraceCallback("callback"), m_transition, true);
  EXPECT_EQ(Trace(), (Lines{"A.HideStart+", "A.HideStartEvent+"}));
  EXPECT_EQ(m_a->State(), States::Hide);
  EXPECT_TRUE(BlockerActive());

  m_engine.RunFrames(2);
  // SetToFrom comes between the transition's end and the end hooks, putting the menu back to its
  // start look for a later show.
  EXPECT_EQ(Trace(), (Lines{"A.HideStart+", "A.HideStartEvent+", "A.SetToFrom", "A.HideEnd-", "A.HideEndEvent-",
                            "callback"}));
  EXPECT_EQ(m_a->State(), States::Hidden);
  EXPECT_FALSE(m_a->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(BlockerActive());
}

// A repeated call during a change drops its callback, while one made when the menu is already in
// the wanted state runs it at once. The cases share menu A, so each starts from the state the one
// before left.
TEST_F(MenuTest, RepeatedCallsDropOrRunTheCallbackByState) {
  MakeManager();
  struct Case {
    const char* what;
    // Plain function pointers accept only lambdas without captures, which is why the menu and the
    // transition are passed in.
    void (*prepare)(Menu&, Transition*);
    void (*call)(Menu&, Transition*, Menu::Callback);
    bool callbackAtOnce;
  };
  const std::vector<Case> cases = {
      {"show while showing", [](Menu& m, Transition* t) { m.Show(nullptr, false, t, false); },
       [](Menu& m, Transition* t, Menu::Callback c) { m.Show(c, false, t, false); }, false},
      {"show while shown", [](Menu& m, Transition*) { m.ShowImmediately(nullptr, false); },
       [](Menu& m, Transition* t, Menu::Callback c) { m.Show(c, false, t, false); }, true},
      {"hide while hiding", [](Menu& m, Transition* t) { m.ShowImmediately(nullptr, false); m.Hide(nullptr, t, false); },
       [](Menu& m, Transition* t, Menu::Callback c) { m.Hide(c, t, false); }, false},
      {"hide while hidden", [](Menu& m, Transition*) { m.HideImmediately(nullptr); },
       [](Menu& m, Transition* t, Menu::Callback c) { m.Hide(c, t, false); }, true},
  };
  for (const Case& c : cases) {
    c.prepare(*m_a, m_transition);
    int calls = 0;
    c.call(*m_a, m_transition, [&calls] { ++calls; });
    EXPECT_EQ(calls, c.callbackAtOnce ? 1 : 0) << c.what;
    // Three frames outlast the two-frame transition: a callback that was merely delayed would be
    // counted now, and the menu is settled before the next case.
    m_engine.RunFrames(3);
    EXPECT_EQ(calls, c.callbackAtOnce ? 1 : 0) << c.what << " (later)";
  }
}

// ShowImmediately doesn't stop the routine of the hide. The menu is Shown for now, but two frames
// later that routine ends, hides it again and runs its callback.
TEST_F(MenuTest, AnImmediateShowLeavesARunningHideToFinishLater) {
  MakeManager();
  m_a->ShowImmediately(nullptr, false);
  m_a->Hide(TraceCallback("hidden"), m_transition, false);
  m_a->ShowImmediately(nullptr, false);
  EXPECT_EQ(m_a->State(), States::Shown);
  m_engine.RunFrames(2);
  EXPECT_EQ(m_a->State(), States::Hidden);
  EXPECT_EQ(Trace().back(), "hidden");
}

// A menu has one transition at a time. The hide starts one frame into the show, so the show's
// callback must never run, and its block has to be released at replacement because its own end
// won't do it.
TEST_F(MenuTest, ReplacingABlockingTransitionReleasesItsBlockOnceAndDropsItsEnd) {
  MakeManager();
  m_a->Show(TraceCallback("shown"), false, m_transition, true);
  m_engine.RunFrames(1);
  m_a->Hide(TraceCallback("hidden"), m_transition, true);  // replaces the show's routine
  EXPECT_TRUE(BlockerActive());
  m_engine.RunFrames(2);
  EXPECT_EQ(m_a->State(), States::Hidden);
  EXPECT_FALSE(BlockerActive());  // the show's block went with its routine
  EXPECT_EQ(std::count(Trace().begin(), Trace().end(), "shown"), 0);
  EXPECT_EQ(Trace().back(), "hidden");

  // Released once: a later block is the only one outstanding.
  MenuManager::Instance()->Block();
  MenuManager::Instance()->Unblock(false);
  EXPECT_FALSE(BlockerActive());
}

// The count goes 2, 1, 0, stays at 0 for the surplus Unblock, then 1 and 0 again. After two more
// blocks, a single forced Unblock takes it from 2 straight to 0.
TEST_F(MenuTest, BlocksAreCountedAndForceClearsThem) {
  MenuManager* manager = MakeManager();
  manager->Block();
  manager->Block();
  manager->Unblock(false);
  EXPECT_TRUE(BlockerActive());
  EXPECT_TRUE(manager->IsBlocked());
  manager->Unblock(false);
  EXPECT_FALSE(BlockerActive());
  manager->Unblock(false);  // never below zero
  manager->Block();
  // Had the surplus Unblock taken the count to -1, the Block above would only bring it to 0 and
  // the blocker would stay off.
  EXPECT_TRUE(BlockerActive());
  manager->Unblock(false);
  EXPECT_FALSE(BlockerActive());

  manager->Block();
  manager->Block();
  manager->Unblock(true);
  EXPECT_FALSE(manager->IsBlocked());
  EXPECT_FALSE(BlockerActive());
}

// With nothing shown the callback is dropped rather than run at once, so a caller can't rely on it
// to continue. With two menus shown it runs once, not once for each.
TEST_F(MenuTest, HideAllMenusCallsBackOnceAfterTheLastHideAndNeverWithNothingShown) {
  MenuManager* manager = MakeManager();
  manager->SetTransitionOut(m_transition);
  int calls = 0;
  manager->HideAllMenus([&calls] { ++calls; });
  m_engine.RunFrames(3);
  EXPECT_EQ(calls, 0);

  m_a->ShowImmediately(nullptr, false);
  m_b->ShowImmediately(nullptr, false);
  m_transition->frames = 1;
  manager->HideAllMenus([&calls] { ++calls; });
  EXPECT_EQ(manager->DisplayedMenus().size(), 2u);  // hiding counts as displayed
  // Menus in Hide belong to both lists, so the same two are counted in each.
  EXPECT_EQ(manager->HiddenOrAlmostMenus().size(), 2u);
  m_engine.RunFrames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(manager->DisplayedMenus().empty());
  EXPECT_FALSE(BlockerActive());
}

// The second argument of Show asks for the other menus to be closed. Both transitions are null
// here, so the manager's defaults apply.
TEST_F(MenuTest, ShowClosingOtherMenusHidesThemFirstThroughTheirTransitions) {
  MenuManager* manager = MakeManager();
  manager->SetTransitionIn(m_transition);
  manager->SetTransitionOut(m_transition);
  m_b->ShowImmediately(nullptr, false);
  Trace().clear();
  m_a->Show(nullptr, true, nullptr, true);
  // B's hide has started but not ended when Show returns: the two changes overlap and finish after
  // the same two frames.
  EXPECT_EQ(m_b->State(), States::Hide);
  EXPECT_EQ(m_a->State(), States::Show);
  m_engine.RunFrames(2);
  EXPECT_EQ(m_a->State(), States::Shown);
  EXPECT_EQ(m_b->State(), States::Hidden);
  EXPECT_FALSE(BlockerActive());
}

TEST_F(MenuTest, InvisibleModeReachesOnlyMenusInTheInvisibleList) {
  MenuManager* manager = MakeManager();
  engine::CanvasGroup* groupA = m_a->GetSceneObject().AddComponent<engine::CanvasGroup>();
  engine::CanvasGroup* groupB = m_b->GetSceneObject().AddComponent<engine::CanvasGroup>();
  m_a->SetOverrideCanvasGroup(groupA);
  m_b->SetOverrideCanvasGroup(groupB);
  // Only A gets the component with this flag. B has a canvas group as well, so its unchanged alpha
  // comes from the missing flag and not from a missing group.
  m_a->GetSceneObject().AddComponent<VelkorTools::Menus::MenuVisibility>()->InInvisibleList = true;

  manager->SetInvisibleMode(false);  // its current value: nothing happens
  EXPECT_FALSE(m_a->InvisibleMode());
  manager->SetInvisibleMode(true);
  EXPECT_TRUE(m_a->InvisibleMode());
  EXPECT_FLOAT_EQ(groupA->Alpha(), 0.0f);
  EXPECT_FALSE(m_b->InvisibleMode());
  EXPECT_FLOAT_EQ(groupB->Alpha(), 1.0f);
  manager->SetInvisibleMode(false);
  EXPECT_FLOAT_EQ(groupA->Alpha(), 1.0f);
}

// The fixture cleared the manager and none is made here. The menu has transitions of its own, but
// playing one goes through the manager's instance, so they must be skipped. Both callbacks arrive
// without a frame being run.
TEST_F(MenuTest, WithoutAManagerAMenuShowsAndHidesAtOnce) {
  engine::SceneObject* object = engine::SceneObject::Create("Alone");
  TracedMenu* menu = object->AddComponent<TracedMenu>();
  menu->SetTransitionIn(m_transition);
  menu->SetTransitionOut(m_transition);
  int calls = 0;
  menu->Show([&calls] { ++calls; }, true, nullptr, true);
  EXPECT_EQ(menu->State(), States::Shown);
  menu->Hide([&calls] { ++calls; }, nullptr, true);
  EXPECT_EQ(menu->State(), States::Hidden);
  EXPECT_EQ(calls, 2);
}

// With no transition passed, A uses its own of four frames and B the manager's of two. After two
// frames B is Shown and A still in Show; two more complete A.
TEST_F(MenuTest, AMenusOwnTransitionComesBeforeTheManagersDefault) {
  MenuManager* manager = MakeManager();
  FramesTransition* slow = engine::DataAsset::Create<FramesTransition>();
  slow->frames = 4;
  manager->SetTransitionIn(m_transition);
  m_a->SetTransitionIn(slow);
  m_a->Show(nullptr, false, nullptr, false);
  m_b->Show(nullptr, false, nullptr, false);
  m_engine.RunFrames(2);
  EXPECT_EQ(m_b->State(), States::Shown);
  EXPECT_EQ(m_a->State(), States::Show);
  m_engine.RunFrames(2);
  EXPECT_EQ(m_a->State(), States::Shown);
}

}  // namespace
}  // namespace menu_test
