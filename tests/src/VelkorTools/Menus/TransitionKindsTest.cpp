// The transition kinds on a real menu body: start, middle and end looks with their completion times,
// duration 0, replacement mid-run, one asset on two menus, a completion that starts the next transition,
// snapping to the start or end look, and menus missing the part a kind animates.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VelkorTools/Menus/Body.h"
#include "VelkorTools/Menus/Menu.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Transitions/Animator.h"
#include "VelkorTools/Menus/Transitions/Fade.h"
#include "VelkorTools/Menus/Transitions/Move.h"
#include "VelkorTools/Menus/Transitions/MoveAndFade.h"
#include "VelkorTools/Menus/Transitions/Pop.h"
#include "VelkorTools/Menus/Transitions/Scale.h"
#include "VelkorTools/Menus/Transitions/Wait.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/DataAsset.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

namespace T = VelkorTools::Menus::Transitions;
using VelkorTools::Menus::Body;
using VelkorTools::Menus::Menu;
using VelkorTools::Menus::MenuManager;
using Values = std::vector<float>;

// 0 at the start, 1.5 from a quarter to three quarters of the way, 1 at the end: an overshoot that a
// frame can sample exactly.
engine::AnimationCurve Overshoot() {
  // The tracks below run 0.25 s, or 15 frames at 60 per second, so frame 9 falls at 0.6, inside
  // the flat stretch, and reads 1.5 despite small clock rounding.
  return engine::AnimationCurve({{0.0f, 0.0f}, {0.25f, 1.5f}, {0.75f, 1.5f}, {1.0f, 1.0f}});
}

class TransitionKindsTest : public ::testing::Test {
 protected:
  // The manager's static state outlives a test, so it is reset first. The manager component goes
  // on last, when both menus are already children; menus made later, as in the last test, are
  // handed over with MenuManager::AddMenu.
  TransitionKindsTest() {
    MenuManager::ResetStaticStateForTests();
    m_root = engine::SceneObject::Create("Menus");
    m_menu = AddMenu("Screen", true);
    m_other = AddMenu("Other", true);
    m_root->AddComponent<MenuManager>();
  }
  // A destructor body runs before the members are destroyed, so the static state is reset while
  // m_engine still exists.
  ~TransitionKindsTest() override { MenuManager::ResetStaticStateForTests(); }

  // A menu under the manager; with a body, it is 1080 × 1920 and has a canvas group.
  Menu* AddMenu(const std::string& name, bool withBody) {
    engine::SceneObject* object = engine::SceneObject::Create(name);
    object->GetTransform().SetParent(&m_root->GetTransform());
    Menu* menu = object->AddComponent<Menu>();
    menu->SetShowAtInit(true);
    // Without a body, Rect, Group and the helpers below must not be called for this menu: they
    // dereference the body unchecked.
    if (!withBody) return menu;
    engine::SceneObject* bodyObject = engine::SceneObject::Create("Body");
    auto* rect = bodyObject->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({1080.0f, 1920.0f});
    bodyObject->GetTransform().SetParent(&object->GetTransform(), false);
    // No canvas group is added explicitly, yet Group dereferences one, so it has to come with the
    // Body component.
    menu->SetBody(bodyObject->AddComponent<Body>());
    return menu;
  }

  static engine::RectTransform& Rect(Menu& menu) { return *menu.GetBody()->RectTransform(); }
  static engine::CanvasGroup& Group(Menu& menu) { return *menu.GetBody()->CanvasGroup(); }
  static float Alpha(Menu& menu) { return Group(menu).Alpha(); }
  static Values Position(Menu& menu) {
    const engine::Vector3& p = Rect(menu).AnchoredPosition3D();
    return {p.x, p.y, p.z};
  }
  static Values LocalScale(Menu& menu) {
    const engine::Vector3& s = menu.GetBody()->GetTransform().LocalScale();
    return {s.x, s.y, s.z};
  }

  static double Now() { return engine::Time::UnscaledTimeAsDouble(); }

  // Declared first, so the engine exists before the constructor body creates scene objects and is
  // destroyed after the log capture.
  engine::Engine m_engine;
  engine::LogCapture m_log;
  engine::SceneObject* m_root = nullptr;
  Menu* m_menu = nullptr;
  Menu* m_other = nullptr;
};

// The size check guards the indexing below. ASSERT returns from this helper only, so the calling
// test goes on and can report further cases.
void ExpectValues(const Values& actual, const Values& expected, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-3f) << what << " [" << i << "]";
}

// make and read are functions so that the table can be built without creating assets; an asset is
// made when its case runs.
struct KindCase {
  std::string name;
  std::function<T::Transition*()> make;
  std::function<Values(Menu&)> read;
  Values start;
  // Counted from Play, not from the previous sample. They must ascend, as the test only steps
  // forwards, and lie before the completion, as the test expects none yet.
  std::vector<std::pair<int, Values>> samples;  // frames after Play, look then
  Values end;
  double seconds;  // from Play to the completion
};

// Frame 6 of 15 is 0.4 of the way. Positions are fractions of the body: {0, -1} on a height of
// 1920 starts at -1920, and at 0.4 a straight move has 0.6 of it left, -1152. With the
// overshooting curve at frame 9 it is at -1920 + 1.5 × 1920 = 960, past its end.
std::vector<KindCase> KindCases() {
  const auto alpha = [](Menu& m) { return Values{m.GetBody()->CanvasGroup()->Alpha()}; };
  const auto position = [](Menu& m) {
    const engine::Vector3& p = m.GetBody()->RectTransform()->AnchoredPosition3D();
    return Values{p.x, p.y, p.z};
  };
  const auto scale = [](Menu& m) {
    const engine::Vector3& s = m.GetBody()->GetTransform().LocalScale();
    return Values{s.x, s.y, s.z};
  };
  // The readers are captured by value, because the returned closures outlive this function's
  // locals. Alpha comes first, then x, y and z, the order of the four-number looks below.
  const auto alphaAndPosition = [alpha, position](Menu& m) {
    Values v = alpha(m);
    const Values p = position(m);
    v.insert(v.end(), p.begin(), p.end());
    return v;
  };
  const auto alphaAndScale = [alpha, scale](Menu& m) {
    Values v = alpha(m);
    const Values s = scale(m);
    v.insert(v.end(), s.begin(), s.end());
    return v;
  };
  return {
      {"Fade keeps an overshooting curve within 0 and 1",
       [] { auto* t = engine::DataAsset::Create<T::Fade>(); t->_curve = Overshoot(); return t; },
       alpha, {0}, {{9, {1}}}, {1}, 0.25},
      {"Scale overshoots with its curve",
       [] { auto* t = engine::DataAsset::Create<T::Scale>(); t->_to = {2, 2, 2}; t->_curve = Overshoot(); return t; },
       scale, {0, 0, 0}, {{9, {3, 3, 3}}}, {2, 2, 2}, 0.25},
      {"Move in fractions of the body's size",
       [] { auto* t = engine::DataAsset::Create<T::Move>(); t->_from = {0, -1}; t->_to = {0, 0}; return t; },
       position, {0, -1920, 0}, {{6, {0, -1152, 0}}}, {0, 0, 0}, 0.25},
      {"Move overshoots with its curve",
       [] { auto* t = engine::DataAsset::Create<T::Move>(); t->_from = {0, -1}; t->_curve = Overshoot(); return t; },
       position, {0, -1920, 0}, {{9, {0, 960, 0}}}, {0, 0, 0}, 0.25},
      {"MoveAndFade holds a delayed fade at its start",
       [] {
         // The move runs from 0 to 0.25 s and the fade from 0.5 to 0.75 s. Frame 6 catches the
         // move alone, frame 24 (0.4 s) the gap where the move is done and alpha still waits at 0,
         // and frame 36 (0.6 s) the fade 0.1 s in, at 0.1 / 0.25 = 0.4.
         auto* t = engine::DataAsset::Create<T::MoveAndFade>();
         t->_moveFadeProperties.FadeDelay = 0.5f;
         t->_moveFadeProperties.FromPosition = {0, 1};
         return t;
       },
       alphaAndPosition, {0, 0, 1920, 0}, {{6, {0, 0, 1152, 0}}, {24, {0, 0, 0, 0}}, {36, {0.4f, 0, 0, 0}}},
       {1, 0, 0, 0}, 0.75},
      {"MoveAndFade's move overshoots, its fade doesn't",
       [] {
         // Both tracks get the same curve to set them against each other. At frame 9 the start
         // offset is scaled by 1 - 1.5 = -0.5, so 540 becomes -270 and 1920 becomes -960, while
         // alpha stops at 1.
         auto* t = engine::DataAsset::Create<T::MoveAndFade>();
         t->_moveFadeProperties.FromPosition = {0.5f, 1};
         t->_moveFadeProperties.MoveCurve = Overshoot();
         t->_moveFadeProperties.FadeCurve = Overshoot();
         return t;
       },
       alphaAndPosition, {0, 540, 1920, 0}, {{9, {1, -270, -960, 0}}}, {1, 0, 0, 0}, 0.25},
      {"Pop grows and fades in with its defaults",
       [] { return engine::DataAsset::Create<T::Pop>(); },
       alphaAndScale, {0, 0, 0, 0}, {{6, {0.4f, 0.4f, 0.4f, 0.4f}}}, {1, 1, 1, 1}, 0.25},
      {"Pop's scale overshoots and waits for its delay",
       [] {
         // The fade runs at once, the scale from 0.25 to 0.5 s. At frame 9 alpha is 9 / 15 = 0.6
         // and the scale still at its start; at frame 24 the scale is 0.15 s in, 0.6 of its way,
         // on the curve's 1.5.
         auto* t = engine::DataAsset::Create<T::Pop>();
         t->_popProperties.ScaleDelay = 0.25f;
         t->_popProperties.ScaleCurve = Overshoot();
         return t;
       },
       alphaAndScale, {0, 0, 0, 0}, {{9, {0.6f, 0, 0, 0}}, {24, {1, 1.5f, 1.5f, 1.5f}}}, {1, 1, 1, 1}, 0.5},
      {"Wait only waits", [] { return engine::DataAsset::Create<T::Wait>(); }, alpha, {1}, {{6, {1}}}, {1}, 0.25},
  };
}

TEST_F(TransitionKindsTest, EachKindStartsPassesItsMiddleAndEndsOnTime) {
  for (const KindCase& c : KindCases()) {
    T::Transition* transition = c.make();
    // The cases share one menu. A full alpha lets the fading rows show that Play itself drops it
    // to 0, and Wait's row that a wait leaves it alone.
    Group(*m_menu).SetAlpha(1.0f);
    int completions = 0;
    double completedAfter = -1.0;
    const double t0 = Now();
    transition->Play(*m_menu, [&] {
      ++completions;
      completedAfter = Now() - t0;
    });
    // Read before any frame is stepped: Play has to apply the start look itself, or the old look
    // would stay for a frame.
    ExpectValues(c.read(*m_menu), c.start, c.name + ", start");
    int frame = 0;
    for (const auto& [frames, look] : c.samples) {
      // frame carries over between samples, so a row sampled at 6, 24 and 36 steps 6, 18 and 12
      // frames.
      for (; frame < frames; ++frame) m_engine.Step();
      ExpectValues(c.read(*m_menu), look, c.name + ", after " + std::to_string(frames) + " frames");
      EXPECT_EQ(completions, 0) << c.name;
    }
    while (completions == 0 && frame++ < 120) m_engine.Step();
    // The loop above gives up at 120 frames, far beyond the longest case of 0.75 s, so a
    // completion that doesn't come fails the checks here instead of hanging the test.
    ExpectValues(c.read(*m_menu), c.end, c.name + ", end");
    EXPECT_EQ(completions, 1) << c.name;
    // The first frame at or after the duration: one frame late at most, by the clock's rounding.
    EXPECT_GE(completedAfter, c.seconds - 1e-6) << c.name;
    EXPECT_LT(completedAfter, c.seconds + 1.5 / 60.0) << c.name;
  }
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

TEST_F(TransitionKindsTest, DurationZeroEndsInsidePlayExceptForTheWaitsWhichEndOnALaterFrame) {
  auto* fade = engine::DataAsset::Create<T::Fade>();
  fade->_duration = 0.0f;
  auto* move = engine::DataAsset::Create<T::Move>();
  move->_duration = 0.0f;
  move->_to = {1, 0};
  auto* scale = engine::DataAsset::Create<T::Scale>();
  scale->_duration = 0.0f;
  scale->_to = {3, 3, 3};
  auto* moveAndFade = engine::DataAsset::Create<T::MoveAndFade>();
  // Both tracks have to be zero, since the completion waits for the later one.
  moveAndFade->_moveFadeProperties.FadeDuration = 0.0f;
  moveAndFade->_moveFadeProperties.MoveDuration = 0.0f;
  auto* pop = engine::DataAsset::Create<T::Pop>();
  pop->_popProperties.FadeDuration = 0.0f;
  pop->_popProperties.ScaleDuration = 0.0f;
  auto* wait = engine::DataAsset::Create<T::Wait>();
  wait->duration = 0.0f;
  auto* animator = engine::DataAsset::Create<T::Animator>();
  animator->duration = 0.0f;

  const std::vector<std::pair<T::Transition*, bool>> cases = {
      {fade, true}, {move, true}, {scale, true}, {moveAndFade, true}, {pop, true}, {wait, false}, {animator, false}};
  for (size_t i = 0; i < cases.size(); ++i) {
    bool completed = false;
    cases[i].first->Play(*m_menu, [&completed] { completed = true; });
    EXPECT_EQ(completed, cases[i].second) << "case " << i;
    m_engine.Step();
    EXPECT_TRUE(completed) << "case " << i;
  }
  // The single-track kinds end exactly on their end values.
  move->Play(*m_menu, nullptr);
  // Played again because later cases in the loop changed the body: MoveAndFade writes the position
  // too, and Pop the scale. The target {1, 0} is one body width, 1080.
  ExpectValues(Position(*m_menu), {1080, 0, 0}, "move");
  scale->Play(*m_menu, nullptr);
  ExpectValues(LocalScale(*m_menu), {3, 3, 3}, "scale");
}

// A menu runs one routine at a time, even when the two animate different things: the fade changes
// alpha and the move the position, yet starting the move ends the fade.
TEST_F(TransitionKindsTest, ANewPlayReplacesTheRunningRoutineWhoseCompletionNeverRuns) {
  auto* fade = engine::DataAsset::Create<T::Fade>();
  fade->_duration = 0.5f;
  auto* move = engine::DataAsset::Create<T::Move>();
  move->_from = {-1, 0};
  bool fadeEnded = false;
  bool moveEnded = false;
  fade->Play(*m_menu, [&fadeEnded] { fadeEnded = true; });
  for (int i = 0; i < 10; ++i) m_engine.Step();
  const float alphaWhenReplaced = Alpha(*m_menu);
  move->Play(*m_menu, [&moveEnded] { moveEnded = true; });
  ExpectValues(Position(*m_menu), {-1080, 0, 0}, "the new start look at once");
  for (int i = 0; i < 60; ++i) m_engine.Step();
  EXPECT_FALSE(fadeEnded);
  EXPECT_TRUE(moveEnded);
  EXPECT_FLOAT_EQ(Alpha(*m_menu), alphaWhenReplaced);  // the fade stopped where it was
}

TEST_F(TransitionKindsTest, OneAssetRunsOnTwoMenusEachWithItsOwnClockAndValues) {
  auto* move = engine::DataAsset::Create<T::Move>();
  move->_from = {0, -1};
  Rect(*m_other).SetSizeDelta({1080.0f, 1000.0f});
  std::vector<std::string> ended;
  move->Play(*m_menu, [&ended] { ended.push_back("Screen"); });
  for (int i = 0; i < 6; ++i) m_engine.Step();
  move->Play(*m_other, [&ended] { ended.push_back("Other"); });
  ExpectValues(Position(*m_other), {0, -1000, 0}, "the second menu's own size");
  ExpectValues(Position(*m_menu), {0, -1152, 0}, "the first runs on");
  // The first menu is now 16 frames in, just past its 15, the second only 10; six more bring that
  // one to 16.
  for (int i = 0; i < 10; ++i) m_engine.Step();
  EXPECT_EQ(ended, (std::vector<std::string>{"Screen"}));
  for (int i = 0; i < 6; ++i) m_engine.Step();
  EXPECT_EQ(ended, (std::vector<std::string>{"Screen", "Other"}));
}

// The inner Play runs while the outer one is still on the stack. When the outer one finishes, it
// must not record its own ended routine over the newer one, or SetToTo would find nothing to stop
// and slowEnded would turn true.
TEST_F(TransitionKindsTest, ACompletionInsidePlayThatStartsTheNextTransitionLeavesThatOneRemembered) {
  auto* instant = engine::DataAsset::Create<T::Fade>();
  instant->_duration = 0.0f;
  auto* slow = engine::DataAsset::Create<T::Scale>();
  slow->_to = {1, 1, 1};
  bool slowEnded = false;
  instant->Play(*m_menu, [&] { slow->Play(*m_menu, [&slowEnded] { slowEnded = true; }); });
  m_engine.Step();
  slow->SetToTo(*m_menu);  // stops the routine the completion started
  for (int i = 0; i < 30; ++i) m_engine.Step();
  EXPECT_FALSE(slowEnded);
  ExpectValues(LocalScale(*m_menu), {1, 1, 1}, "the end look");
}

// No frame is stepped between the snaps, so they must write the body directly. Fractions count as
// in Play: 0.5 of the width 1080 is 540.
TEST_F(TransitionKindsTest, SnappingStopsTheRoutineFirstAndGivesTheStartOrEndLook) {
  auto* move = engine::DataAsset::Create<T::Move>();
  move->_from = {0, -1};
  move->_to = {0.5f, 0};
  auto* moveAndFade = engine::DataAsset::Create<T::MoveAndFade>();
  moveAndFade->_moveFadeProperties.FromPosition = {0, 1};
  moveAndFade->_moveFadeProperties.ToAlpha = 0.5f;
  auto* pop = engine::DataAsset::Create<T::Pop>();
  pop->_popProperties.FromScale = {0.5f, 0.5f, 0.5f};
  auto* fade = engine::DataAsset::Create<T::Fade>();
  fade->_fromAlpha = 0.2f;

  move->SetToFrom(*m_menu);
  ExpectValues(Position(*m_menu), {0, -1920, 0}, "move from");
  move->SetToTo(*m_menu);
  ExpectValues(Position(*m_menu), {540, 0, 0}, "move to");
  moveAndFade->SetToFrom(*m_menu);
  ExpectValues(Position(*m_menu), {0, 1920, 0}, "move-and-fade from");
  EXPECT_FLOAT_EQ(Alpha(*m_menu), 0.0f);
  moveAndFade->SetToTo(*m_menu);
  EXPECT_FLOAT_EQ(Alpha(*m_menu), 0.5f);
  pop->SetToFrom(*m_menu);
  ExpectValues(LocalScale(*m_menu), {0.5f, 0.5f, 0.5f}, "pop from");
  pop->SetToTo(*m_menu);
  ExpectValues(LocalScale(*m_menu), {1, 1, 1}, "pop to");
  fade->SetToFrom(*m_menu);
  EXPECT_FLOAT_EQ(Alpha(*m_menu), 0.2f);

  // Even the waits stop the running routine.
  for (T::Transition* waiting : std::vector<T::Transition*>{engine::DataAsset::Create<T::Wait>(),
                                                            engine::DataAsset::Create<T::Animator>()}) {
    // Wait would end after its default 0.25 s, about 15 frames, so 30 frames without a completion
    // show that SetToFrom stopped it, though a wait has no look to apply.
    bool ended = false;
    waiting->Play(*m_menu, [&ended] { ended = true; });
    waiting->SetToFrom(*m_menu);
    for (int i = 0; i < 30; ++i) m_engine.Step();
    EXPECT_FALSE(ended);
  }
}

TEST_F(TransitionKindsTest, AnimatorSetsItsParameterOnTheFirstControllerAndWaitsEvenWithoutOne) {
  struct ParameterCase {
    T::Animator::ParameterTypes type;
    std::function<bool(const engine::Animator&)> isSet;
  };
  const std::vector<ParameterCase> cases = {
      {T::Animator::ParameterTypes::Float, [](const engine::Animator& a) { return a.GetFloat("p") == 2.5f; }},
      {T::Animator::ParameterTypes::Int, [](const engine::Animator& a) { return a.GetInteger("p") == 7; }},
      {T::Animator::ParameterTypes::Bool, [](const engine::Animator& a) { return a.GetBool("p"); }},
      {T::Animator::ParameterTypes::Trigger, [](const engine::Animator& a) { return a.IsTriggerSet("p"); }},
  };
  for (const ParameterCase& c : cases) {
    engine::SceneObject* holder = engine::SceneObject::Create("Animated");
    holder->GetTransform().SetParent(&m_menu->GetTransform(), false);
    auto* controller = holder->AddComponent<engine::Animator>();
    // The cast holds only as long as both enums number these four kinds alike.
    controller->AddParameter("p", static_cast<engine::AnimatorParameterType>(c.type));
    auto* transition = engine::DataAsset::Create<T::Animator>();
    transition->parameterType = c.type;
    transition->parameterName = "p";
    transition->parameterValueFloat = 2.5f;
    transition->parameterValueInt = 7;
    transition->Play(*m_menu, nullptr);
    EXPECT_TRUE(c.isSet(*controller)) << static_cast<int>(c.type);
    // Removed at once, otherwise the next pass could find this controller first and leave its own
    // without the value.
    engine::Object::DestroyImmediate(holder);
  }

  auto* transition = engine::DataAsset::Create<T::Animator>();
  transition->duration = 0.5f;
  bool ended = false;
  transition->Play(*m_other, [&ended] { ended = true; });
  // m_other has no controller, but the wait still takes its 0.5 s, or 30 frames. After 29 it must
  // be running; two further steps allow for a completion one frame late by rounding.
  for (int i = 0; i < 29; ++i) m_engine.Step();
  EXPECT_FALSE(ended);
  m_engine.Step();
  m_engine.Step();
  EXPECT_TRUE(ended);
}

TEST_F(TransitionKindsTest, AMenuMissingTheAnimatedPartLogsAnErrorNamingItAndCompletesAtOnce) {
  Menu* bare = AddMenu("Bare", false);
  Menu* noGroup = AddMenu("NoGroup", true);
  engine::Object::DestroyImmediate(&Group(*noGroup));
  MenuManager* manager = MenuManager::Instance();
  manager->AddMenu(*bare);
  manager->AddMenu(*noGroup);

  // noGroup is paired with the kinds that change alpha. Move and Scale don't use the canvas group,
  // so they would miss nothing there.
  const std::vector<std::pair<Menu*, T::Transition*>> cases = {
      {bare, engine::DataAsset::Create<T::Fade>()},       {bare, engine::DataAsset::Create<T::Move>()},
      {bare, engine::DataAsset::Create<T::Scale>()},      {bare, engine::DataAsset::Create<T::MoveAndFade>()},
      {bare, engine::DataAsset::Create<T::Pop>()},        {noGroup, engine::DataAsset::Create<T::Fade>()},
      {noGroup, engine::DataAsset::Create<T::MoveAndFade>()}, {noGroup, engine::DataAsset::Create<T::Pop>()},
  };
  for (const auto& [menu, transition] : cases) {
    m_log.Clear();
    // The same menu returns in several cases. Without hiding it first, it would still be Shown
    // from the case before, and the state check would prove nothing.
    menu->HideImmediately(nullptr);
    menu->Show(nullptr, false, transition, true);
    EXPECT_EQ(menu->State(), Menu::States::Shown) << menu->ID();
    EXPECT_FALSE(manager->IsBlocked()) << menu->ID();
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "menu " + menu->ID())) << menu->ID();
    transition->SetToFrom(*menu);  // snapping logs too, and changes nothing
  }
}

}  // namespace
