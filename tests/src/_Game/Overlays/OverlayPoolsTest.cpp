// The overlay pools over frames (kept, lost after a skipped frame, regained by id, taken meanwhile, off
// screen, pool inactive), what their owners write, broken templates, the bar widget, the world-space
// life bar and the billboard.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Fendrel/MergeElement3D.h"
#include "VarnetAnimations/DOFade.h"
#include "VarnetAnimations/RegisterTypes.h"
#include "_Game/Scripts/Characters/Life.h"
#include "_Game/Scripts/Characters/RegisterCharacterTypes.h"
#include "_Game/Scripts/Characters/VisualCharacter.h"
#include "_Game/Scripts/Characters/VisualMergeableCharacter.h"
#include "_Game/Scripts/HealthBars.h"
#include "_Game/Scripts/Jix/LookAtCamera.h"
#include "_Game/Scripts/LifeBar.h"
#include "_Game/Scripts/Progression.h"
#include "_Game/Scripts/RegisterOverlayTypes.h"
#include "_Game/Scripts/UICharacterText.h"
#include "_Game/Scripts/UIMergeElementText.h"
#include "engine/anim/AnimTypes.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Screen.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/JsonReader.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/InvokeByName.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RegisterUiTypes.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

// Gives each test a fresh engine with a main camera and an overlay canvas, plus builders for
// templates, pools and owners. Tests then step frames and compare what a pool shows with what the
// owners asked for. The pools' static state outlives a single test, so it is cleared on both sides
// of each one.
class OverlayTest : public ::testing::Test {
 protected:
  // Types are registered before any object is built, because the tests reach classes through
  // reflection as well, for example by overwriting fields from JSON and by calling a method by its
  // name.
  OverlayTest() {
    engine::RegisterCoreTypes();
    engine::RegisterAnimTypes();
    engine::RegisterTweenTypes();
    engine::RegisterCameraTypes();
    engine::RegisterUiTypes();
    VarnetAnimations::RegisterTypes();
    Qel::RegisterOverlayTypes();
    Qel::RegisterCharacterTypes();
    // Cleared before the first pool is made, so that an instance left by an earlier test in the
    // same process can't receive this test's requests.
    HealthBars::ResetStaticStateForTests();
    UICharacterText::ResetStaticStateForTests();
    UIMergeElementText::ResetStaticStateForTests();

    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    m_camera = cameraObject->AddComponent<engine::Camera>();
    m_camera->SetMainCamera(true);
    m_canvas = SceneObject::Create("Overlay");
    m_canvas->AddComponent<engine::RectTransform>();
    m_canvas->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::ScreenSpaceOverlay);
  }
  // The destructor's body runs before the members are destroyed, so the statics are cleared while
  // m_engine and its objects still exist.
  ~OverlayTest() override {
    HealthBars::ResetStaticStateForTests();
    UICharacterText::ResetStaticStateForTests();
    UIMergeElementText::ResetStaticStateForTests();
  }

  // A bar template as authored: a Progression with a slider at the root and a text below; inactive, so it
  // never shows itself.
  static SceneObject* BarTemplate() {
    SceneObject* bar = SceneObject::Create("Bar");
    // Switched off before the components are added, so none of them is ever added to an active
    // object.
    bar->SetActive(false);
    auto* rect = bar->AddComponent<engine::RectTransform>();
    auto* progression = bar->AddComponent<Progression>();
    progression->slider = bar->AddComponent<engine::Slider>();
    // The references that a saved template would carry are wired by hand. An entry copied from
    // this template needs its own slider, text and rect, which is why all three are set here.
    progression->self = rect;
    SceneObject* text = SceneObject::Create("Text");
    text->AddComponent<engine::RectTransform>();
    text->GetTransform().SetParent(&bar->GetTransform(), false);
    progression->text = text->AddComponent<engine::Text>();
    return bar;
  }

  // A label template: a text at the root and an image below it.
  static SceneObject* LabelTemplate() {
    SceneObject* label = SceneObject::Create("Label");
    label->SetActive(false);
    label->AddComponent<engine::RectTransform>();
    label->AddComponent<engine::Text>()->SetText("template text");
    SceneObject* background = SceneObject::Create("Background");
    background->AddComponent<engine::RectTransform>();
    background->GetTransform().SetParent(&label->GetTransform(), false);
    background->AddComponent<engine::Image>();
    return label;
  }

  // Builds a pool of kind P under the canvas, so that its entries are placed in screen pixels. The
  // template may be null or unsuitable: a pool reports that when an entry is asked for, not here.
  template <class P>
  P* MakePool(SceneObject* entryTemplate) {
    SceneObject* object = SceneObject::Create("Pool");
    object->AddComponent<engine::RectTransform>();
    object->GetTransform().SetParent(&m_canvas->GetTransform(), false);
    P* pool = object->AddComponent<P>();
    pool->SetTemplate(entryTemplate);
    return pool;
  }

  // A character's life, `distance` ahead of the camera.
  static Qel::Life* Owner(const std::string& name, float x, int maxLife = 10) {
    SceneObject* object = SceneObject::Create(name);
    // The depth is fixed at 10, so x alone spreads the owners: with -1, 0 and 1 they stand side by
    // side in front of the camera.
    object->GetTransform().SetPosition({x, 0.0f, 10.0f});
    auto* life = object->AddComponent<Qel::Life>();
    life->SetMaxLife(maxLife);
    return life;
  }

  // Finds the bar an owner has on show. The id alone is not enough, because a hidden entry keeps
  // the id of its last owner so that it can be given back; without the test for active, a hidden
  // bar would count as shown.
  static HealthBars::HealthBar* BarOf(HealthBars& pool, const Qel::Life& owner) {
    for (const auto& entry : pool.Entities()) {
      if (entry->Id() == owner.GetInstanceId() && entry->active) return static_cast<HealthBars::HealthBar*>(entry.get());
    }
    return nullptr;
  }
  // Counts active entries rather than the size of the list, since hidden entries stay in the list
  // for reuse.
  static int Shown(const Pool& pool) {
    int shown = 0;
    for (const auto& entry : pool.Entities()) shown += entry->active ? 1 : 0;
    return shown;
  }

  // The order of these members matters: the engine is built first and destroyed last, so it exists
  // when the constructor's body creates objects, and the log capture ends before the engine is
  // torn down.
  engine::Engine m_engine;
  engine::LogCapture m_log;
  engine::Camera* m_camera = nullptr;
  SceneObject* m_canvas = nullptr;
};

// Follows one entry through its life with three owners. A and B get two entries; A stops asking
// and its entry is hidden; A returns and gets it back; A stops again and C takes it; A returns
// once more and, with B's and C's entries both in use, a third is made.
TEST_F(OverlayTest, OwnersKeepTheirBarLoseItAfterASkippedFrameAndGetItBackByIdUnlessTakenMeanwhile) {
  HealthBars* pool = MakePool<HealthBars>(BarTemplate());
  Qel::Life* a = Owner("A", -1.0f);
  Qel::Life* b = Owner("B", 1.0f);
  m_engine.Step();
  ASSERT_EQ(pool->Entities().size(), 2u);
  HealthBars::HealthBar* barOfA = BarOf(*pool, *a);
  HealthBars::HealthBar* barOfB = BarOf(*pool, *b);
  ASSERT_NE(barOfA, nullptr);
  ASSERT_NE(barOfB, nullptr);
  // This reference may be held for the whole test because hiding an entry deactivates its object
  // and doesn't destroy it.
  SceneObject& barObject = barOfA->progression->GetSceneObject();
  EXPECT_TRUE(barObject.ActiveSelf());
  EXPECT_EQ(barObject.Name(), "HB_" + std::to_string(a->GetInstanceId()));
  EXPECT_EQ(barObject.GetTransform().Parent(), &pool->GetTransform());
  // The expected place is computed from the owner's anchor with the same camera, so the test
  // depends on neither the screen size nor the lens.
  const Vector3 screen = m_camera->WorldToScreenPoint(a->BarAnchor());
  const Vector3 placed = barObject.GetTransform().Position();
  EXPECT_NEAR(placed.x, screen.x, 1e-2f);  // the world position of an overlay entry is in pixels
  EXPECT_NEAR(placed.y, screen.y, 1e-2f);

  m_engine.Step();
  EXPECT_EQ(BarOf(*pool, *a), barOfA);  // kept frame after frame

  a->SetEnableDisplay(false);
  m_engine.Step();
  EXPECT_EQ(BarOf(*pool, *a), nullptr);  // hidden at the end of the frame without a request
  EXPECT_FALSE(barObject.ActiveSelf());
  EXPECT_EQ(BarOf(*pool, *b), barOfB);

  a->SetEnableDisplay(true);
  m_engine.Step();
  EXPECT_EQ(BarOf(*pool, *a), barOfA);  // the same entry, found by the owner's id

  a->SetEnableDisplay(false);
  m_engine.Step();
  // C is created after the frame that hid A's entry. Had it come earlier, no entry would have been
  // free and the pool would have grown instead.
  Qel::Life* c = Owner("C", 0.0f);
  m_engine.Step();
  EXPECT_EQ(BarOf(*pool, *c), barOfA);  // a hidden entry goes to the next owner
  a->SetEnableDisplay(true);
  m_engine.Step();
  EXPECT_NE(BarOf(*pool, *a), nullptr);
  EXPECT_NE(BarOf(*pool, *a), barOfA);
  EXPECT_EQ(pool->Entities().size(), 3u);  // grows to the most owners in one frame, nothing destroyed
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

// An owner's memo of its last search stands in for the search only while it would find the same: in the
// same pool, for the same owner, with no entry added or given to another owner since.
TEST_F(OverlayTest, AnOwnersMemoFindsWhatTheSearchFindsAcrossPoolsOwnersAndEntriesTakenMeanwhile) {
  // Passes one memo between pools and owners it wasn't filled for, then uses another after its
  // entry has changed hands. In each case Show must return what a full search would.
  HealthBars* one = MakePool<HealthBars>(BarTemplate());
  HealthBars* other = MakePool<HealthBars>(BarTemplate());
  const Vector3 inView(0, 0, 10);
  const auto inPool = [](const HealthBars& pool, const HealthBars::HealthBar* bar) {
    for (const auto& entry : pool.Entities()) {
      if (entry.get() == bar) return true;
    }
    return false;
  };
  // Both pools have made and given away one bar, so their counts of changes agree.
  ASSERT_NE(other->Show(inView, 1, 1, 9), nullptr);
  HealthBars::OwnerMemo memo;
  // The memo now describes owner 5 in the first pool. The next call repeats the request unchanged,
  // the one situation in which the memo may answer directly.
  HealthBars::HealthBar* inOne = one->Show(inView, 1, 1, 5, nullptr, &memo);
  ASSERT_EQ(one->Show(inView, 1, 1, 5, nullptr, &memo), inOne);
  // Same owner and same number of changes, but another pool: the memo has to be refused because of
  // the pool itself, or a bar belonging to the first pool would be handed out.
  HealthBars::HealthBar* inOther = other->Show(inView, 1, 1, 5, nullptr, &memo);
  EXPECT_TRUE(inPool(*other, inOther));
  ASSERT_EQ(other->Show(inView, 1, 1, 5, nullptr, &memo), inOther);
  // Now only the owner differs from what the memo holds. The three entries in this pool are then
  // those of owners 9, 5 and 6, in the order they were made.
  HealthBars::HealthBar* ofSix = other->Show(inView, 1, 1, 6, nullptr, &memo);
  EXPECT_NE(ofSix, inOther);  // five's bar is still shown: six gets a bar of its own
  EXPECT_EQ(other->Entities().size(), 3u);

  // A separate memo, filled while owner 5 still has its bar and left untouched while that bar is
  // given away below.
  HealthBars::OwnerMemo memoOfFive;
  EXPECT_EQ(other->Show(inView, 1, 1, 5, nullptr, &memoOfFive), inOther);
  m_engine.Step();
  m_engine.Step();  // nobody asked: every bar is hidden
  // Hidden entries are handed out in list order: 7 takes the bar of 9, and 8 takes the bar of 5.
  HealthBars::HealthBar* firstHidden = other->Show(inView, 1, 1, 7);  // the first hidden bar, to a new owner
  EXPECT_NE(firstHidden, inOther);
  EXPECT_EQ(other->Show(inView, 1, 1, 8), inOther);
  // The memo still points at the bar that 8 now holds. Trusting it would put two owners on one
  // bar, so the search runs and finds the last hidden entry, formerly that of 6.
  EXPECT_EQ(other->Show(inView, 1, 1, 5, nullptr, &memoOfFive), ofSix);
}

// Leaves the view in three ways: straight behind the camera, far to the side and far below. The
// point behind needs a test of depth, since a perspective division by a negative depth can land it
// back inside the screen. On return the owner finds the same bar, because nobody took it
// meanwhile.
TEST_F(OverlayTest, AnOwnerBehindTheCameraOrOffScreenHasNoBarUntilItIsBackInView) {
  HealthBars* pool = MakePool<HealthBars>(BarTemplate());
  Qel::Life* owner = Owner("Walker", 0.0f);
  m_engine.Step();
  HealthBars::HealthBar* bar = BarOf(*pool, *owner);
  ASSERT_NE(bar, nullptr);
  for (const Vector3& away : {Vector3(0, 0, -10), Vector3(500, 0, 10), Vector3(0, -500, 10)}) {
    owner->GetTransform().SetPosition(away);
    m_engine.Step();
    EXPECT_EQ(Shown(*pool), 0);
    owner->GetTransform().SetPosition({0, 0, 10});
    m_engine.Step();
    EXPECT_EQ(BarOf(*pool, *owner), bar);
  }
}

// The camera's view is worked out once a frame and kept while the camera stands still: a bar must still
// follow every move, a view set on the camera and its reset, each from the very next frame.
TEST_F(OverlayTest, ABarFollowsTheCameraThroughMovesASetViewAndItsReset) {
  // Each step changes one input of the projection and plays a frame. Comparing with the camera's
  // own projection shows that the bar is in the right place; comparing with an earlier place shows
  // that the step moved it at all.
  HealthBars* pool = MakePool<HealthBars>(BarTemplate());
  Qel::Life* owner = Owner("Watched", 1.0f);
  engine::Transform& eye = m_camera->GetTransform();
  const Vector3 start = eye.Position();
  // Plays a frame and returns where the bar went, after checking it is where the camera sees its owner.
  const auto barAfterAFrame = [&](const std::string& step) {
    m_engine.Step();
    const HealthBars::HealthBar* bar = BarOf(*pool, *owner);
    if (!bar) {
      // ASSERT macros return without a value and so can't be used in a lambda that returns a
      // Vector3. The failure is recorded here instead, and the zero vector lets the remaining
      // steps run.
      ADD_FAILURE() << step << ": no bar";
      return Vector3();
    }
    const Vector3 screen = m_camera->WorldToScreenPoint(owner->BarAnchor());
    const Vector3 placed = bar->progression->GetSceneObject().GetTransform().Position();
    EXPECT_NEAR(placed.x, screen.x, 1e-2f) << step;
    EXPECT_NEAR(placed.y, screen.y, 1e-2f) << step;
    return placed;
  };
  barAfterAFrame("at the start");
  barAfterAFrame("standing still");
  eye.SetPosition(start + Vector3(2.0f, 0.5f, 0.0f));
  // Taken while the camera stands at the shifted position and kept as a copy, to be set later when
  // the camera is back at its start.
  const engine::Matrix4x4 viewFromElsewhere = m_camera->WorldToCameraMatrix();
  barAfterAFrame("moved");
  eye.SetPosition(start);
  const Vector3 fromStart = barAfterAFrame("moved back");
  // The camera keeps the pose of the frame before, first seen through another view, then its own again.
  m_camera->SetWorldToCameraMatrix(viewFromElsewhere);
  // The camera's transform is the same as in the frame before, so a view reused on the strength of
  // the pose alone would leave the bar at fromStart. The limit of 10 pixels is far above the
  // placing tolerance of 0.01.
  EXPECT_GT((barAfterAFrame("through a set view") - fromStart).Magnitude(), 10.0f);
  m_camera->ResetWorldToCameraMatrix();
  barAfterAFrame("view reset");
  // Each bar remembers where its owner's point fell: the camera standing still must not keep it there
  // when the owner moves, the lens changes or the screen does.
  owner->GetTransform().SetPosition(owner->GetTransform().Position() + Vector3(0.5f, 0.25f, 0.0f));
  // Comparing with fromStart is fair here: the camera is at its start and its own view is
  // restored, so the owner's step of (0.5, 0.25) is the one difference left.
  EXPECT_GT((barAfterAFrame("owner moved") - fromStart).Magnitude(), 1.0f);
  // A frame in which nothing changes, so that the bar holds a remembered place when the lens
  // changes next.
  const Vector3 beforeZoom = barAfterAFrame("owner standing");
  // The owner stands away from the middle of the view. A point exactly in the middle would stay
  // put under a change of zoom, and the step would prove nothing.
  m_camera->SetFieldOfView(m_camera->FieldOfView() * 0.5f);
  EXPECT_GT((barAfterAFrame("narrower lens") - beforeZoom).Magnitude(), 1.0f);
  // So does every other part of the lens.
  const std::pair<const char*, std::function<void()>> lensChanges[] = {
      {"aspect set", [&] { m_camera->SetAspect(m_camera->Aspect() * 2.0f); }},
      {"orthographic", [&] { m_camera->SetOrthographic(true); }},
      {"orthographic size", [&] { m_camera->SetOrthographicSize(m_camera->OrthographicSize() * 2.0f); }},
      {"aspect reset", [&] { m_camera->ResetAspect(); }},
      {"perspective", [&] { m_camera->SetOrthographic(false); }},
  };
  // The order of the table matters: the orthographic size has an effect only in orthographic mode,
  // and the aspect is reset after it was set. Before each change a still frame is played, so that
  // a remembered place exists to be outdated.
  for (const auto& [step, change] : lensChanges) {
    const Vector3 before = barAfterAFrame(std::string(step) + ": before");
    change();
    EXPECT_GT((barAfterAFrame(step) - before).Magnitude(), 1.0f) << step;
  }
  const Vector3 beforeResize = barAfterAFrame("lens kept");
  // The aspect was reset above, so no set value is in force when the screen shrinks. Halving both
  // sides keeps the shape but moves the owner's point in pixels.
  engine::Screen::SetSize(engine::Screen::Width() / 2, engine::Screen::Height() / 2);
  EXPECT_GT((barAfterAFrame("smaller screen") - beforeResize).Magnitude(), 1.0f);
}

// The view stands while the camera's pose does: every part of a root camera's pose moves the bar, and so
// does the rig a camera hangs from, and the camera's return to the root with the local pose it had there.
TEST_F(OverlayTest, ABarFollowsEveryPartOfTheCamerasPoseAndTheRigItHangsFrom) {
  // Changes the camera's position, rotation, scale and parent one after the other. The steps build
  // on each other, since no pose is restored between them.
  HealthBars* pool = MakePool<HealthBars>(BarTemplate());
  Qel::Life* owner = Owner("Watched", 1.0f);
  engine::Transform& eye = m_camera->GetTransform();
  SceneObject* rig = SceneObject::Create("Rig");
  rig->GetTransform().SetPosition({0.5f, 0.25f, 0.0f});
  // This lambda returns nothing, so ASSERT may be used in it; a failure leaves the lambda but not
  // the test, and the later steps still run.
  const auto expectTheBarWhereTheCameraSeesItsOwner = [&](const std::string& step) {
    m_engine.Step();
    const HealthBars::HealthBar* bar = BarOf(*pool, *owner);
    ASSERT_NE(bar, nullptr) << step;
    const Vector3 screen = m_camera->WorldToScreenPoint(owner->BarAnchor());
    const Vector3 placed = bar->progression->GetSceneObject().GetTransform().Position();
    EXPECT_NEAR(placed.x, screen.x, 1e-2f) << step;
    EXPECT_NEAR(placed.y, screen.y, 1e-2f) << step;
  };
  // Two steps keep the local pose and change the parent, and two move the rig while the camera's
  // local values stay the same. A check of local values alone would miss all four; the rig's
  // offset and turn make the world pose differ each time.
  const std::pair<const char*, std::function<void()>> moves[] = {
      {"position", [&] { eye.SetLocalPosition(eye.LocalPosition() + Vector3(0.5f, 0.25f, 0.0f)); }},
      {"rotation", [&] { eye.SetLocalRotation(engine::Quaternion::Euler(0.0f, 3.0f, 10.0f)); }},
      {"scale", [&] { eye.SetLocalScale({2.0f, 1.0f, 1.0f}); }},
      {"under the rig, the same local pose", [&] { eye.SetParent(&rig->GetTransform(), false); }},
      {"rig moved", [&] { rig->GetTransform().SetPosition({-0.5f, 0.0f, 0.0f}); }},
      {"rig turned", [&] { rig->GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, -3.0f, 0.0f)); }},
      {"back at the root, the same local pose", [&] { eye.SetParent(nullptr, false); }},
  };
  expectTheBarWhereTheCameraSeesItsOwner("at the start");
  for (const auto& [step, move] : moves) {
    move();
    expectTheBarWhereTheCameraSeesItsOwner(step);
    // The second frame has no change before it, so it also covers the bar placed from a view that
    // was kept.
    expectTheBarWhereTheCameraSeesItsOwner(std::string(step) + ", standing");
  }
}

// Both lives go on asking in each frame. The pool's switch outranks their requests, and turning it
// back on brings both bars back within one frame.
TEST_F(OverlayTest, AnInactivePoolHidesEveryEntryEvenWhenRequested) {
  HealthBars* pool = MakePool<HealthBars>(BarTemplate());
  Owner("A", -1.0f);
  Owner("B", 1.0f);
  m_engine.Step();
  EXPECT_EQ(Shown(*pool), 2);
  pool->SetPoolActive(false);
  m_engine.Step();
  EXPECT_EQ(Shown(*pool), 0);
  pool->SetPoolActive(true);
  m_engine.Step();
  EXPECT_EQ(Shown(*pool), 2);
}

TEST_F(OverlayTest, ABarShowsTheOwnersTextInPlaceOfTheNumberAndAnEmptyMaximumGivesAnEmptyBar) {
  HealthBars* pool = MakePool<HealthBars>(BarTemplate());
  // Asked for directly, without a text: the bar writes the value as a whole number, 11.6 as 12.
  // Its target is 11.6 / 20 = 0.58, while the slider still stands at 1 and has yet to ease down.
  // The negative id shows that the sign is kept in the object's name.
  HealthBars::HealthBar* direct = pool->Show({0, 0, 10}, 11.6f, 20.0f, -42);
  ASSERT_NE(direct, nullptr);
  EXPECT_EQ(direct->progression->Text()->GetText(), "12");
  EXPECT_EQ(direct->progression->GetSceneObject().Name(), "HB_-42");
  EXPECT_FLOAT_EQ(direct->progression->Value(), 0.58f);
  EXPECT_FLOAT_EQ(direct->progression->Slider()->Value(), 1.0f);  // a new bar starts full

  // A maximum of 0 would make the ratio 0 / 0, which is not a number, and a maximum of -1 would
  // give -3. Both must end as a target of 0.
  HealthBars::HealthBar* empty = pool->Show({0, 0, 10}, 0.0f, 0.0f, 7);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->progression->Value(), 0.0f);
  EXPECT_EQ(pool->Show({0, 0, 10}, 3.0f, -1.0f, 8)->progression->Value(), 0.0f);

  Qel::Life* named = Owner("Named", -1.0f);
  named->SetText("Lv 3");
  Qel::Life* plain = Owner("Plain", 1.0f);
  m_engine.Step();
  EXPECT_EQ(BarOf(*pool, *named)->progression->Text()->GetText(), "Lv 3");
  // A life without a text still passes its own, which is empty, so the bar stays blank and doesn't
  // show the number 10.
  EXPECT_EQ(BarOf(*pool, *plain)->progression->Text()->GetText(), "");
}

// Three pools are asked in three frames each: one without a template, one whose template has no
// Progression and one whose template has no text. Three errors in all, not nine, mean that each
// pool reports once and then keeps quiet.
TEST_F(OverlayTest, APoolWithoutAUsableTemplateLogsOneErrorAndHandsOutNothing) {
  SceneObject* noProgression = SceneObject::Create("NotABar");
  noProgression->SetActive(false);
  SceneObject* noText = SceneObject::Create("NotALabel");
  noText->SetActive(false);
  HealthBars* bars = MakePool<HealthBars>(nullptr);
  HealthBars* badBars = MakePool<HealthBars>(noProgression);
  UICharacterText* badLabels = MakePool<UICharacterText>(noText);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(bars->Show({0, 0, 10}, 1, 1, 5), nullptr);
    EXPECT_EQ(badBars->Show({0, 0, 10}, 1, 1, 5), nullptr);
    EXPECT_EQ(badLabels->Show({0, 0, 10}, "x", 5), nullptr);
    m_engine.Step();
  }
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 3);
  EXPECT_TRUE(bars->Entities().empty());
  EXPECT_TRUE(badLabels->Entities().empty());
}

TEST_F(OverlayTest, OwnersSkipAPoolThatIsGoneAndEveryOwnerWithoutAPoolRunsAlone) {
  HealthBars* pool = MakePool<HealthBars>(BarTemplate());
  Owner("A", 0.0f);
  m_engine.Step();
  // Destroy takes effect at the end of a frame. The first step removes the pool, and the second
  // runs the owner's update with no pool to ask.
  engine::Object::Destroy(&pool->GetSceneObject());
  m_engine.Step();
  m_engine.Step();
  EXPECT_EQ(HealthBars::INSTANCE.Get(), nullptr);
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

TEST_F(OverlayTest, LabelsCarryTheOwnersTextAndBackgroundAndPiecesShowTheirLevel) {
  UICharacterText* labels = MakePool<UICharacterText>(LabelTemplate());
  UIMergeElementText* numbers = MakePool<UIMergeElementText>(LabelTemplate());

  SceneObject* character = SceneObject::Create("Warrior_07(Clone)");
  character->GetTransform().SetPosition({0, 0, 10});
  SceneObject* lookObject = SceneObject::Create("Look");
  lookObject->GetTransform().SetParent(&character->GetTransform(), false);
  auto* look = lookObject->AddComponent<Qel::VisualCharacter>();
  std::string error;
  // Fills the look's serialized fields by name before the first frame, as loaded data would; the
  // step that follows then finds the text switched on, with a blue background and an offset of 2
  // upwards.
  ASSERT_TRUE(engine::JsonReader::Overwrite(
      std::string(R"({"m_displayText": true, "m_textBackground": {"r": 0, "g": 0, "b": 1, "a": 1}, "m_textOffset": {"x": 0, "y": 2}})"),
      *look, engine::ResourceReferences(), &error))
      << error;

  SceneObject* piece = SceneObject::Create("Piece");
  piece->GetTransform().SetPosition({2, 0, 10});
  // The level sits on the piece, while the visual that asks for the label sits on its child, so
  // the number shown has to come from the parent.
  piece->AddComponent<Fendrel::MergeElement3D>()->Level = 4;
  SceneObject* warrior = SceneObject::Create("Warrior");
  warrior->GetTransform().SetParent(&piece->GetTransform(), false);
  warrior->AddComponent<Qel::VisualMergeableCharacter>();
  m_engine.Step();

  // One entry in each pool shows that the two kinds of visual ask separate pools, although both
  // use the same sort of template.
  ASSERT_EQ(labels->Entities().size(), 1u);
  const auto* label = static_cast<const UITexts::UIText*>(labels->Entities()[0].get());
  EXPECT_TRUE(label->active);
  EXPECT_EQ(label->tmp->GetText(), "7");  // the level read from the character's name at start
  EXPECT_EQ(label->background->GetColor(), engine::Color(0, 0, 1, 1));
  // The character stands at (0, 0, 10) and the offset adds 2 to y, so the label belongs where (0,
  // 2, 10) falls on the screen.
  const Vector3 screen = m_camera->WorldToScreenPoint({0, 2, 10});
  EXPECT_NEAR(label->self->Position().y, screen.y, 1e-2f);
  ASSERT_EQ(numbers->Entities().size(), 1u);
  EXPECT_EQ(static_cast<const UITexts::UIText*>(numbers->Entities()[0].get())->tmp->GetText(), "4");
  m_engine.RunFrames(3);
  EXPECT_TRUE(label->active);  // asked for again every frame while displayed

  // Once hidden, a look's label stays hidden.
  look->DisplayText(false, "Default");
  look->DisplayText(true, "8");
  m_engine.Step();
  EXPECT_FALSE(label->active);
}

// Value() is the target and the slider is what the player sees. A teleport sets both at once;
// otherwise the slider closes part of the gap in each frame.
TEST_F(OverlayTest, ProgressionClampsItsTargetEasesTowardItAndJumpsWhenTeleported) {
  SceneObject* object = SceneObject::Create("Bar");
  auto* progression = object->AddComponent<Progression>();
  progression->slider = object->AddComponent<engine::Slider>();
  progression->speed = 6.0f;
  progression->Set(0.3f, true);
  EXPECT_FLOAT_EQ(progression->Slider()->Value(), 0.3f);
  // The target 1.5 is clamped to 1, and the slider stays at 0.3 until a frame runs. With frames of
  // 1/60 s and speed 6, one frame covers a tenth of the gap: 0.3 + 0.7 × 0.1 = 0.37.
  progression->Set(1.5f, false);
  EXPECT_FLOAT_EQ(progression->Value(), 1.0f);
  EXPECT_FLOAT_EQ(progression->Slider()->Value(), 0.3f);
  m_engine.Step();
  // One frame eases by frame time × speed of the way.
  EXPECT_NEAR(progression->Slider()->Value(), 0.3f + 0.7f * engine::Time::DeltaTime() * 6.0f, 1e-4f);
  // Easing approaches the target without landing on it, hence the tolerance. At a tenth per frame,
  // about 0.7 × 0.9^121 of the gap is left, far below 0.001.
  for (int i = 0; i < 120; ++i) m_engine.Step();
  EXPECT_NEAR(progression->Slider()->Value(), 1.0f, 1e-3f);
}

TEST_F(OverlayTest, ProgressionsAppearanceStepRepairsANegativeOutlineAndLeavesTheOutlineAlone) {
  SceneObject* object = SceneObject::Create("Bar");
  auto* progression = object->AddComponent<Progression>();
  SceneObject* outline = SceneObject::Create("Outline");
  auto* outlineRect = outline->AddComponent<engine::RectTransform>();
  progression->outlineRT = outlineRect;
  progression->outlineImage = outline->AddComponent<engine::Image>();
  progression->fillImage = object->AddComponent<engine::Image>();
  progression->fillColor = engine::Color(0, 1, 0, 1);
  progression->outlineColor = engine::Color(1, 0, 0, 1);
  progression->roundness = 4.0f;
  // Copied before the first call, to show later that a width repaired to 0 leaves the rect as it
  // was.
  const engine::Vector2 offsetMin = outlineRect->OffsetMin();

  progression->outlineWidth = -2.0f;
  progression->ApplyAppearance();
  EXPECT_EQ(progression->outlineWidth, 0.0f);
  EXPECT_EQ(progression->fillImage->GetColor(), engine::Color(0, 1, 0, 1));
  EXPECT_EQ(progression->outlineImage->GetColor(), engine::Color::White());
  EXPECT_EQ(outlineRect->OffsetMin(), offsetMin);

  progression->outlineWidth = 3.0f;
  progression->ApplyAppearance();
  EXPECT_EQ(progression->outlineImage->GetColor(), engine::Color(1, 0, 0, 1));
  EXPECT_FLOAT_EQ(progression->outlineImage->PixelsPerUnitMultiplier(), 3.0f);
  // A positive width pushes the outline's rect out by that amount on each side: 3 gives corners at
  // (-3, -3) and (3, 3).
  EXPECT_EQ(outlineRect->OffsetMax(), engine::Vector2(3, 3));
  EXPECT_EQ(outlineRect->OffsetMin(), engine::Vector2(-3, -3));
}

// The colour runs in two halves that meet at a ratio of 0.5. At 0.75 it is midway between half and
// full, so red is 0.5 and green 1; at 0.25 it is midway between empty and half, so red is 1 and
// green 0.5. Ratios beyond 0 and 1 take the colour of the nearer end.
TEST_F(OverlayTest, LifeBarColoursItsFillFromFullToHalfToEmptyAndWritesTheValue) {
  struct ColourCase {
    float ratio;
    engine::Color expected;
  };
  const engine::Color full(0, 1, 0, 1);
  const engine::Color half(1, 1, 0, 1);
  const engine::Color empty(1, 0, 0, 1);
  const std::vector<ColourCase> cases = {
      {1.0f, full}, {0.75f, engine::Color(0.5f, 1, 0, 1)}, {0.5f, half}, {0.25f, engine::Color(1, 0.5f, 0, 1)},
      {0.0f, empty}, {-1.0f, empty}, {2.0f, full},
  };
  SceneObject* object = SceneObject::Create("LifeBar");
  // Kept inactive until its fields are set, so that the bar starts with its image, text and
  // colours in place. No full colour is given to the bar; it comes from the fill image, which is
  // coloured first for that reason.
  object->SetActive(false);
  auto* fill = object->AddComponent<engine::Image>();
  fill->SetColor(full);
  auto* text = object->AddComponent<engine::Text>();
  auto* bar = object->AddComponent<Qel::LifeBar>();
  bar->m_fillBar = fill;
  bar->m_text = text;
  bar->m_middleColor = half;
  bar->m_endColor = empty;
  object->SetActive(true);
  for (const ColourCase& c : cases) {
    // No frame runs between this call and the checks: the colour is set at once, unlike the fill
    // amount, which is tweened and checked after 40 frames.
    bar->SetLife(10, c.ratio);
    const engine::Color colour = fill->GetColor();
    EXPECT_NEAR(colour.r, c.expected.r, 1e-5f) << c.ratio;
    EXPECT_NEAR(colour.g, c.expected.g, 1e-5f) << c.ratio;
  }
  EXPECT_EQ(text->GetText(), "10");
  bar->SetLife(0, 0.25f);
  EXPECT_EQ(text->GetText(), "0");
  for (int i = 0; i < 40; ++i) m_engine.Step();
  EXPECT_NEAR(fill->FillAmount(), 0.25f, 1e-4f);  // the fill tween's end
}

TEST_F(OverlayTest, LifeBarFadesThroughItsDOFadeAndFacesTheCameraWhileOneExists) {
  SceneObject* object = SceneObject::Create("LifeBar");
  object->GetTransform().SetPosition({3, 0, 10});
  // The group whose alpha the fade drives, added before the bar because adding the bar brings the
  // DOFade with it.
  object->AddComponent<engine::CanvasGroup>();
  auto* bar = object->AddComponent<Qel::LifeBar>();
  auto* fade = object->GetComponent<VarnetAnimations::DOFade>();
  ASSERT_NE(fade, nullptr);  // required, so added
  fade->endAlpha = 1.0f;
  // With false as the second argument the alpha jumps to endAlpha straight away; with true, as
  // below, a running tween is returned.
  bar->Display(true, false);
  EXPECT_FLOAT_EQ(fade->CanvasGroup()->Alpha(), 1.0f);
  EXPECT_TRUE(bar->Display(false, true).IsActive());

  // The inspector's switch, called by name: every bar fades out, and stays out of Display(true) until
  // the switch is flipped back.
  const std::function<void()> toggle = engine::ResolveInvokeByName(*bar, "Update_LifeBar_UI");
  ASSERT_TRUE(toggle);
  // Puts the alpha at a known 1, so that the 0 checked below can come only from the switch.
  fade->CanvasGroup()->SetAlpha(1.0f);
  toggle();
  EXPECT_FALSE(bar->Display(true, false).IsActive());
  EXPECT_FLOAT_EQ(fade->CanvasGroup()->Alpha(), 0.0f);
  toggle();
  bar->Display(true, false);
  EXPECT_FLOAT_EQ(fade->CanvasGroup()->Alpha(), 1.0f);

  m_engine.Step();
  // The bar's forward axis must point from the bar to the camera's position; a dot product of 1
  // between unit vectors means the same direction.
  const Vector3 toCamera = (m_camera->GetTransform().Position() - object->GetTransform().Position()).Normalized();
  EXPECT_NEAR(Vector3::Dot(object->GetTransform().Forward(), toCamera), 1.0f, 1e-4f);

  // Destroyed at once and not at the end of the frame, so the next step already runs without a
  // camera and the bar must keep its last rotation.
  engine::Object::DestroyImmediate(&m_camera->GetSceneObject());
  const engine::Quaternion before = object->GetTransform().Rotation();
  m_engine.Step();
  EXPECT_EQ(object->GetTransform().Rotation(), before);
}

// Unlike the life bar, which turns toward the camera's position, the billboard takes the direction
// opposite to the camera's forward axis. It stands off that axis and the camera is tilted, so the
// two ways of facing give different rotations here.
TEST_F(OverlayTest, TheBillboardLiesParallelToTheScreenAndSkipsItsTurnWithoutACamera) {
  m_camera->GetTransform().SetRotation(engine::Quaternion::Euler(30, 20, 0));
  SceneObject* object = SceneObject::Create("Billboard");
  object->GetTransform().SetPosition({4, 1, 12});
  object->AddComponent<Jix::LookAtCamera>();
  m_engine.Step();
  EXPECT_NEAR(Vector3::Dot(object->GetTransform().Forward(), -m_camera->GetTransform().Forward()), 1.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Dot(object->GetTransform().Up(), m_camera->GetTransform().Up()), 1.0f, 1e-4f);

  engine::Object::DestroyImmediate(&m_camera->GetSceneObject());
  // Created after the camera is gone, so it never had one to turn to and must keep the identity
  // rotation it was made with.
  SceneObject* lonely = SceneObject::Create("Lonely");
  lonely->AddComponent<Jix::LookAtCamera>();
  m_engine.Step();
  EXPECT_EQ(lonely->GetTransform().Rotation(), engine::Quaternion::Identity());
}

}  // namespace

// A pool hands out only entries of the kind asked for: its own kind exactly, or a kind made from it.
class MixedPool : public Pool {
 public:
  using Pool::As;
  // Bar and Label are siblings and BigBar derives from Bar, which gives the test a step up, a step
  // down and a step sideways in the family.
  struct Bar : Pool::Entity {};
  struct BigBar : Bar {};
  struct Label : Pool::Entity {};
};

// As is given plain local entries, so no engine or pool is needed. A request for the entry's own
// kind or its base returns the same pointer; a derived kind, a sibling or a null entry gives null,
// so a caller never reads fields the entry doesn't have.
TEST(PoolKindTest, AnEntryIsHandedOutAsItsOwnKindOrABaseOfItAndNeverAsAnother) {
  MixedPool::Bar bar;
  MixedPool::BigBar bigBar;
  MixedPool::Label label;
  EXPECT_EQ(MixedPool::As<MixedPool::Bar>(&bar), &bar);
  EXPECT_EQ(MixedPool::As<MixedPool::Bar>(&bigBar), &bigBar);
  EXPECT_EQ(MixedPool::As<MixedPool::BigBar>(&bar), nullptr);
  EXPECT_EQ(MixedPool::As<MixedPool::Bar>(&label), nullptr);
  EXPECT_EQ(MixedPool::As<MixedPool::Bar>(nullptr), nullptr);
}
