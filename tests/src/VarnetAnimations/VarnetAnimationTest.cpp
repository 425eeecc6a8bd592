// The tween components: each property both ways, replay, eases and curves, missing targets, the fade's
// Display and the sequence's timeline.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "VarnetAnimations/DOAnchorPos.h"
#include "VarnetAnimations/DOFade.h"
#include "VarnetAnimations/DOFillAmount.h"
#include "VarnetAnimations/DOLocalMove.h"
#include "VarnetAnimations/DOLocalMoveX.h"
#include "VarnetAnimations/DOLocalMoveY.h"
#include "VarnetAnimations/DOLocalMoveZ.h"
#include "VarnetAnimations/DOLocalRotate.h"
#include "VarnetAnimations/DOLocalRotateQuaternion.h"
#include "VarnetAnimations/DOMove.h"
#include "VarnetAnimations/DORotate.h"
#include "VarnetAnimations/DORotateQuaternion.h"
#include "VarnetAnimations/DOScale.h"
#include "VarnetAnimations/DOSequence.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using namespace VarnetAnimations;
using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using Values = std::vector<float>;

// Largest gap allowed between a float read from the scene and its expected value. It absorbs
// rounding in the tween and in the conversion between world and local space.
constexpr float c_tolerance = 1e-3f;

class VarnetAnimationTest : public ::testing::Test {
 protected:
  // Steps the engine frame by frame until at least this much game time has passed. The clock moves
  // in whole frames and can stop a little past the request, so tests that need an exact factor
  // read the tween's own Elapsed(). The loop ends only if each Step moves game time forward.
  void RunSeconds(double seconds) {
    // The 1e-9 in the loop below takes up rounding in the summed frame times. A clock that reads
    // 0.24999999999 instead of 0.25 counts as arrived and doesn't cost an extra frame.
    const double end = engine::Time::GameTimeAsDouble() + seconds;
    while (engine::Time::GameTimeAsDouble() < end - 1e-9) m_engine.Step();
  }

  // Declared before the log capture, so it is built first and destroyed last. The capture
  // therefore starts with a running engine and ends while that engine still exists.
  engine::Engine m_engine;
  engine::LogCapture m_log;
};

// Compares two lists element by element. The size check comes first because the loop indexes both
// lists by the length of the first. A failed ASSERT leaves only this helper, so the calling test
// carries on.
void ExpectValues(const Values& actual, const Values& expected, const std::string& what) {
  ASSERT_EQ(actual.size(), expected.size()) << what;
  for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], c_tolerance) << what << " [" << i << "]";
}

Values Of(const Vector3& v) { return {v.x, v.y, v.z}; }
Values Of(const Quaternion& q) {
  // q and -q are the same rotation: compare with w made non-negative.
  const float sign = q.w < 0.0f ? -1.0f : 1.0f;
  // Euler(0, 20, 0) is about (0, 0.174, 0, 0.985). If the engine returns it as (0, -0.174, 0,
  // -0.985), all four signs flip here and the two compare equal.
  return {q.x * sign, q.y * sign, q.z * sign, q.w * sign};
}

// One component on an object: how to build it (with its start and end values) and read its property.
struct PropertyCase {
  std::string name;
  // Adds whatever target the component needs before the component itself, then sets both ends.
  // Duration and Play are left to the test, so every row runs under the same timing.
  std::function<VarnetAnimation*(SceneObject&)> make;
  // Returns the whole property, not just the animated part. This is how the one-axis rows prove
  // that the other two axes stay where they were.
  std::function<Values(SceneObject&)> read;
  // Laid out like the result of read, with the same number of elements, since ExpectValues
  // compares sizes first.
  Values start;
  Values end;
  // False for the quaternion rows. The component-wise mean of the 20 and 80 degree rotations is
  // about (0, 0.408, 0, 0.875), which has length 0.966 and is no unit quaternion, so Lerp can't
  // predict their midpoint. Those rows are checked at both ends only.
  bool linearMidpoint = true;  // halfway in time is halfway in value
};

// A parent that is moved, turned and scaled, so world and local values differ.
SceneObject& ObjectUnderTurnedParent() {
  SceneObject* parent = SceneObject::Create("Parent");
  // The offset separates the two spaces: a DOMove that wrote its world target (1, 2, 3) as a local
  // position would end up 10 units further along x, after a quarter turn.
  parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
  // The turn does the same for angles: a local turn of 20 degrees about y reads as 110 in world
  // space.
  parent->GetTransform().SetRotation(Quaternion::Euler(0.0f, 90.0f, 0.0f));
  SceneObject* object = SceneObject::Create("Animated");
  object->GetTransform().SetParent(&parent->GetTransform(), false);
  // These values return as the untouched axes in the DOLocalMoveX, Y and Z rows. They are distinct
  // and non-zero, so an axis that was cleared or swapped shows up.
  object->GetTransform().SetLocalPosition({5.0f, 1.0f, 7.0f});
  return *object;
}

std::vector<PropertyCase> PropertyCases() {
  // The row lambdas capture both rotations by value, because they are called after this function
  // has returned and its locals are gone.
  const Quaternion q0 = Quaternion::Euler(0.0f, 20.0f, 0.0f);
  const Quaternion q1 = Quaternion::Euler(0.0f, 80.0f, 0.0f);
  // The Euler rows turn about y alone and stay between 20 and 80 degrees, so the angles read back
  // never wrap at 360 or split over several axes. A row for a new component has to add that
  // component's target inside make, as the fade, fill and anchor rows do.
  return {
      {"DOLocalMove", [](SceneObject& o) { auto* c = o.AddComponent<DOLocalMove>(); c->startPosition = {1, 2, 3}; c->endPosition = {3, 6, 9}; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().LocalPosition()); }, {1, 2, 3}, {3, 6, 9}},
      {"DOLocalMoveX keeps y and z", [](SceneObject& o) { auto* c = o.AddComponent<DOLocalMoveX>(); c->startX = 2; c->endX = 4; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().LocalPosition()); }, {2, 1, 7}, {4, 1, 7}},
      {"DOLocalMoveY keeps x and z", [](SceneObject& o) { auto* c = o.AddComponent<DOLocalMoveY>(); c->startY = 2; c->endY = 4; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().LocalPosition()); }, {5, 2, 7}, {5, 4, 7}},
      {"DOLocalMoveZ keeps x and y", [](SceneObject& o) { auto* c = o.AddComponent<DOLocalMoveZ>(); c->startZ = -2; c->endZ = 2; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().LocalPosition()); }, {5, 1, -2}, {5, 1, 2}},
      {"DOMove is in world space", [](SceneObject& o) { auto* c = o.AddComponent<DOMove>(); c->startPosition = {1, 2, 3}; c->endPosition = {3, 2, 1}; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().Position()); }, {1, 2, 3}, {3, 2, 1}},
      {"DOLocalRotate", [](SceneObject& o) { auto* c = o.AddComponent<DOLocalRotate>(); c->startRotation = {0, 20, 0}; c->endRotation = {0, 80, 0}; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().LocalEulerAngles()); }, {0, 20, 0}, {0, 80, 0}},
      {"DORotate is in world space", [](SceneObject& o) { auto* c = o.AddComponent<DORotate>(); c->startRotation = {0, 20, 0}; c->endRotation = {0, 80, 0}; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().EulerAngles()); }, {0, 20, 0}, {0, 80, 0}},
      {"DOLocalRotateQuaternion", [q0, q1](SceneObject& o) { auto* c = o.AddComponent<DOLocalRotateQuaternion>(); c->startRotation = q0; c->endRotation = q1; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().LocalRotation()); }, Of(q0), Of(q1), false},
      {"DORotateQuaternion is in world space", [q0, q1](SceneObject& o) { auto* c = o.AddComponent<DORotateQuaternion>(); c->startRotation = q0; c->endRotation = q1; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().Rotation()); }, Of(q0), Of(q1), false},
      {"DOScale", [](SceneObject& o) { auto* c = o.AddComponent<DOScale>(); c->startScale = {1, 1, 1}; c->endScale = {2, 2, 2}; return c; },
       [](SceneObject& o) { return Of(o.GetTransform().LocalScale()); }, {1, 1, 1}, {2, 2, 2}},
      {"DOFade", [](SceneObject& o) { o.AddComponent<engine::CanvasGroup>(); auto* c = o.AddComponent<DOFade>(); c->startAlpha = 0.2f; c->endAlpha = 0.8f; return c; },
       [](SceneObject& o) { return Values{o.GetComponent<engine::CanvasGroup>()->Alpha()}; }, {0.2f}, {0.8f}},
      {"DOFillAmount", [](SceneObject& o) { o.AddComponent<engine::Image>(); auto* c = o.AddComponent<DOFillAmount>(); c->startFillAmount = 0.1f; c->endFillAmount = 0.9f; return c; },
       [](SceneObject& o) { return Values{o.GetComponent<engine::Image>()->FillAmount()}; }, {0.1f}, {0.9f}},
      {"DOAnchorPos", [](SceneObject& o) { o.AddComponent<engine::RectTransform>(); auto* c = o.AddComponent<DOAnchorPos>(); c->startPosition = {-100, 40}; c->endPosition = {300, -40}; return c; },
       [](SceneObject& o) { const engine::Vector2 p = engine::RectTransform::Of(&o.GetTransform())->AnchoredPosition(); return Values{p.x, p.y}; },
       {-100, 40}, {300, -40}},
  };
}

// Expected value at fraction u, for each element: from 0.2 to 0.8 at u = 0.5 gives 0.5. The second
// list must be at least as long as the first.
Values Lerp(const Values& a, const Values& b, float u) {
  Values between;
  for (size_t i = 0; i < a.size(); ++i) between.push_back(a[i] + (b[i] - a[i]) * u);
  return between;
}

TEST_F(VarnetAnimationTest, EachComponentSnapsToItsStartAndTweensToItsEndBothWays) {
  for (const PropertyCase& c : PropertyCases()) {
    for (const bool forward : {true, false}) {
      const std::string what = c.name + (forward ? " forward" : " backward");
      // A new object for each direction, so the backward run can't pass on values left behind by
      // the forward run.
      SceneObject& object = ObjectUnderTurnedParent();
      VarnetAnimation* animation = c.make(object);
      animation->duration = 0.5f;
      // Playing backward swaps the roles: the tween has to snap to the end value and finish on the
      // start value.
      const Values& from = forward ? c.start : c.end;
      const Values& to = forward ? c.end : c.start;

      const engine::Tween tween = animation->Play(forward);
      // Read before any frame has run, so the snap must happen inside Play and not in the first
      // update.
      ExpectValues(c.read(object), from, what + ", snapped");
      EXPECT_TRUE(tween.IsActive()) << what;
      RunSeconds(0.25);
      // Linear by default.
      const float u = tween.Elapsed() / animation->duration;
      // Guards the next check. A tween that never advanced would have u = 0, Lerp would return the
      // start value, and the snapped object would match it.
      EXPECT_GT(u, 0.3f) << what;
      if (c.linearMidpoint) ExpectValues(c.read(object), Lerp(from, to, u), what + ", on the way");
      // Brings the total to 0.55 s against a duration of 0.5 s, which leaves room for frame steps
      // that don't land exactly on the end.
      RunSeconds(0.3);
      ExpectValues(c.read(object), to, what + ", at the end");
      EXPECT_FALSE(tween.IsActive()) << what;
    }
  }
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

TEST_F(VarnetAnimationTest, PlayAgainKillsTheFirstTweenWithoutFinishingIt) {
  SceneObject* object = SceneObject::Create("Scaled");
  auto* scale = object->AddComponent<DOScale>();
  scale->startScale = {1, 1, 1};
  scale->endScale = {2, 2, 2};
  int completions = 0;
  engine::Tween first = scale->Play(true);
  // Counts completions of the first tween only. The counter must stay at zero, since a kill by
  // replay is not a completion.
  first.OnComplete([&completions] { ++completions; });
  RunSeconds(0.5);
  // Shows that the first tween was well on its way. Otherwise the snap back to 1 below would prove
  // nothing.
  ASSERT_GT(object->GetTransform().LocalScale().x, 1.2f);

  const engine::Tween second = scale->Play(true);
  EXPECT_FALSE(first.IsActive());
  // The component now hands out the replacement, so callers that kept the first handle hold a dead
  // tween.
  EXPECT_EQ(scale->Tweener(), second);
  ExpectValues(Of(object->GetTransform().LocalScale()), {1, 1, 1}, "snapped back to the start");
  // At this point 1.6 s have passed since the first Play. Had the first tween survived, it would
  // have reached its end and raised the counter.
  RunSeconds(1.1);
  EXPECT_EQ(completions, 0);
  ExpectValues(Of(object->GetTransform().LocalScale()), {2, 2, 2}, "the second tween's end");
}

TEST_F(VarnetAnimationTest, TheEaseOrTheCurveShapesTheTweenAndLoopsRepeatIt) {
  struct EaseCase {
    std::string name;
    engine::Ease ease;
    engine::AnimationCurve curve;
    std::function<float(float)> factor;  // expected factor at normalised time u
  };
  // The flat curve at 0.5 keeps the outcomes apart. At u = 0.3 over a range of 10, linear gives x
  // = 3, InQuad gives 0.9 and the curve gives 5, so a wrong choice between ease and curve can't
  // pass by chance.
  const std::vector<EaseCase> cases = {
      {"linear", engine::Ease::Linear, {}, [](float u) { return u; }},
      {"a set ease wins over a curve", engine::Ease::InQuad, engine::AnimationCurve::Constant(0, 1, 0.5f),
       [](float u) { return u * u; }},
      {"unset eases by the curve", engine::Ease::Unset, engine::AnimationCurve::Constant(0, 1, 0.5f),
       [](float) { return 0.5f; }},
      {"unset without keys is linear, not stuck at the start", engine::Ease::Unset, {}, [](float u) { return u; }},
  };
  for (const EaseCase& c : cases) {
    SceneObject* object = SceneObject::Create(c.name);
    auto* move = object->AddComponent<DOLocalMoveX>();
    move->startX = 0.0f;
    move->endX = 10.0f;
    move->ease = c.ease;
    move->curve = c.curve;
    const engine::Tween tween = move->Play(true);
    RunSeconds(0.3);
    // The factor is computed from the time the tween really ran, not from the 0.3 s asked for, so
    // frame rounding doesn't enter the comparison.
    const float u = tween.Elapsed() / move->duration;
    // A tolerance of 0.01 on a range of 10 is 0.001 in the eased factor.
    EXPECT_NEAR(object->GetTransform().LocalPosition().x, 10.0f * c.factor(u), 1e-2f) << c.name;
  }

  SceneObject* object = SceneObject::Create("Yoyo");
  auto* move = object->AddComponent<DOLocalMoveX>();
  move->endX = 1.0f;
  move->duration = 0.5f;
  // Two passes of 0.5 s make the 1.0 s total checked below. The second pass runs in reverse and
  // ends at 0, where one that started over would end at 1.
  move->loops = 2;
  move->loopType = engine::LoopType::Yoyo;
  const engine::Tween tween = move->Play(true);
  EXPECT_FLOAT_EQ(tween.Duration(), 1.0f);
  RunSeconds(1.05);
  EXPECT_NEAR(object->GetTransform().LocalPosition().x, 0.0f, c_tolerance);  // back again after the yoyo
}

TEST_F(VarnetAnimationTest, PlayOnAwakePlaysForwardWhenTheComponentWakes) {
  SceneObject* object = SceneObject::Create("Sleeping");
  // The object sleeps before the component is added, so the fields can be filled in before it
  // wakes. Waking is what starts the tween, and it has to find playOnAwake and both ends already
  // set.
  object->SetActive(false);
  auto* move = object->AddComponent<DOLocalMoveY>();
  move->playOnAwake = true;
  move->startY = 3.0f;
  move->endY = 5.0f;
  EXPECT_FALSE(move->Tweener().IsActive());
  object->SetActive(true);
  EXPECT_TRUE(move->Tweener().IsActive());
  // No frame has run since activation, so y is exactly the start value that the snap wrote.
  EXPECT_FLOAT_EQ(object->GetTransform().LocalPosition().y, 3.0f);
}

TEST_F(VarnetAnimationTest, AComponentWithoutItsTargetLogsOneErrorNamingTheObjectAndTweensNothing) {
  const std::vector<std::function<VarnetAnimation*(SceneObject&)>> makers = {
      [](SceneObject& o) { return o.AddComponent<DOFade>(); },
      [](SceneObject& o) { return o.AddComponent<DOFillAmount>(); },
      [](SceneObject& o) { return o.AddComponent<DOAnchorPos>(); },
  };
  for (size_t i = 0; i < makers.size(); ++i) {
    // Cleared for each component, so the count below belongs to this one alone.
    m_log.Clear();
    SceneObject* object = SceneObject::Create("Bare" + std::to_string(i));
    VarnetAnimation* animation = makers[i](*object);
    // The object has no CanvasGroup, Image or RectTransform. Play must still return a handle that
    // can be asked for its state, and that handle must be inactive.
    EXPECT_FALSE(animation->Play(true).IsActive());
    animation->Play(false);
    animation->SetToStartValue(true);
    // Three calls, one error: the missing target is reported the first time and not again on each
    // use.
    EXPECT_EQ(m_log.Count(engine::LogType::Error), 1) << i;
    EXPECT_TRUE(m_log.Contains(engine::LogType::Error, "Bare" + std::to_string(i))) << i;
  }
  // Checked after all three components, so a tween that was registered without a target would be
  // found here.
  EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(VarnetAnimationTest, FadeDisplaySetsAtOnceOrFadesBesideTheComponentsOwnTween) {
  SceneObject* object = SceneObject::Create("Panel");
  auto* group = object->AddComponent<engine::CanvasGroup>();
  auto* fade = object->AddComponent<DOFade>();
  fade->startAlpha = 0.0f;
  fade->endAlpha = 1.0f;
  // Three loops make the component's own tween last 3 s, which tells it apart from the 1 s tweens
  // that Display creates.
  fade->loops = 3;

  // With the second argument false the alpha is written inside the call, and the returned tween is
  // inactive because there is nothing left to run.
  EXPECT_FALSE(fade->Display(true, false).IsActive());
  EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
  EXPECT_FALSE(fade->Display(false, false).IsActive());
  EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);

  // From here three tweens run on one group: the component's own and two from Display. A caller
  // that wants only one of them must kill the others itself.
  engine::Tween own = fade->Play(true);
  engine::Tween out = fade->Display(false, true);
  engine::Tween in = fade->Display(true, true);
  EXPECT_EQ(fade->Tweener(), own);  // neither killed nor replaced
  EXPECT_TRUE(own.IsActive());
  EXPECT_TRUE(out.IsActive());
  EXPECT_TRUE(in.IsActive());
  EXPECT_FLOAT_EQ(out.Duration(), 1.0f);  // no loops
  EXPECT_FLOAT_EQ(own.Duration(), 3.0f);

  // Display's tween alone, to read its ease: the library's default, not the component's linear one.
  own.Kill(false);
  // All three have to be gone before the ease is measured, since each would go on writing the same
  // alpha.
  in.Kill(false);
  out.Kill(false);
  // Full alpha is the starting point for the fade out, so the expected value below is 1 minus the
  // eased fraction.
  group->SetAlpha(1.0f);
  const engine::Tween alone = fade->Display(false, true);
  RunSeconds(0.3);
  // Elapsed time serves directly as the fraction because this tween lasts 1 s. With another
  // duration it would have to be divided by it.
  const float u = alone.Elapsed();
  EXPECT_NEAR(group->Alpha(), 1.0f - engine::Easing::Evaluate(engine::Easing::c_defaultEase, u), 1e-3f);
}

TEST_F(VarnetAnimationTest, UpdateCanvasGroupActsOnlyOnceTheGroupHasBeenLookedUp) {
  SceneObject* object = SceneObject::Create("Panel");
  auto* group = object->AddComponent<engine::CanvasGroup>();
  auto* fade = object->AddComponent<DOFade>();
  // The group is on the object, but the component hasn't looked it up yet, so this call must
  // change nothing.
  fade->UpdateCanvasGroup(false);
  EXPECT_TRUE(group->Interactable());
  EXPECT_TRUE(group->BlocksRaycasts());
  // This accessor performs the lookup, which is why it stands between the two calls. Moved above
  // the first one, it would make the expectations there fail.
  ASSERT_EQ(fade->CanvasGroup(), group);
  fade->UpdateCanvasGroup(false);
  EXPECT_FALSE(group->Interactable());
  EXPECT_FALSE(group->BlocksRaycasts());
}

class DOSequenceTest : public VarnetAnimationTest {
 protected:
  // The base fixture, and with it the engine, is already built when this body runs, so the scene
  // can take new objects.
  DOSequenceTest() {
    m_object = SceneObject::Create("Sequenced");
    m_sequence = m_object->AddComponent<DOSequence>();
  }

  // Returns a reference into the vector, which the next push_back may invalidate. Callers use it
  // within the same statement and don't keep it.
  SequencePart& AddPart(AddMethod method, VarnetAnimation* animation = nullptr) {
    SequencePart part;
    part.addMethod = method;
    part.animation = animation;
    m_sequence->sequenceParts.push_back(part);
    return m_sequence->sequenceParts.back();
  }

  SceneObject* m_object = nullptr;
  DOSequence* m_sequence = nullptr;
};

TEST_F(DOSequenceTest, PartsPlayInArrayOrderWithInsertsAtTheirTimeAndCallbacksAfterIntervals) {
  auto* a = m_object->AddComponent<DOLocalMoveX>();
  a->endX = 1.0f;
  auto* b = m_object->AddComponent<DOLocalMoveY>();
  b->endY = 1.0f;
  b->duration = 0.5f;
  // Game time doesn't go below zero, so a negative value means the callback hasn't run.
  double callbackTime = -1.0;
  AddPart(AddMethod::Append, a);
  AddPart(AddMethod::AppendInterval).intervalDuration = 0.5f;
  AddPart(AddMethod::AppendCallback).callback.AddListener([&callbackTime] { callbackTime = engine::Time::GameTimeAsDouble(); });
  // Last in the array but placed at time 0. It runs beside A and ends at 0.5 s, so it adds nothing
  // to the length: A's 1 s plus the 0.5 s interval gives 1.5 s.
  AddPart(AddMethod::Insert, b).insertAtPosition = 0.0f;

  const double start = engine::Time::GameTimeAsDouble();
  const engine::Sequence sequence = m_sequence->Play();
  EXPECT_FLOAT_EQ(sequence.Duration(), 1.5f);
  RunSeconds(0.25);
  // A and B both run from 0.
  EXPECT_GT(m_object->GetTransform().LocalPosition().x, 0.1f);
  // B is half as long as A, so after 0.25 s it is about halfway while A is at a quarter.
  EXPECT_GT(m_object->GetTransform().LocalPosition().y, 0.3f);
  // Now at about 1.35 s: both moves are over and the interval is still running.
  RunSeconds(1.1);
  EXPECT_FLOAT_EQ(m_object->GetTransform().LocalPosition().x, 1.0f);
  EXPECT_FLOAT_EQ(m_object->GetTransform().LocalPosition().y, 1.0f);
  EXPECT_LT(callbackTime, 0.0);  // 0.5 s after A is not there yet
  RunSeconds(0.3);
  // The callback can fire only on a frame, so the measured time may differ slightly from 1.5 s.
  EXPECT_NEAR(callbackTime - start, 1.5, 1.0 / 30.0);
}

TEST_F(DOSequenceTest, PlayAgainKillsThePreviousSequenceAndAPartWithoutAComponentIsSkippedWithAWarning) {
  auto* a = m_object->AddComponent<DOLocalMoveX>();
  a->endX = 1.0f;
  int callbacks = 0;
  AddPart(AddMethod::Append, a);
  // This part is dropped with a warning that names the object, and the parts around it still play.
  AddPart(AddMethod::Insert);  // no component
  AddPart(AddMethod::AppendCallback).callback.AddListener([&callbacks] { ++callbacks; });

  const engine::Sequence first = m_sequence->Play();
  EXPECT_TRUE(m_log.Contains(engine::LogType::Warning, "Sequenced"));
  // Stops halfway through A. The callback waits for A's end at 1 s, so it hasn't run yet.
  RunSeconds(0.5);
  const engine::Sequence second = m_sequence->Play();
  EXPECT_FALSE(first.IsActive());
  EXPECT_FLOAT_EQ(m_object->GetTransform().LocalPosition().x, 0.0f);  // A snapped back to its start
  RunSeconds(1.1);
  // The first sequence would have reached its callback within this time too. A count of 1 shows
  // that its kill also removed the pending callback.
  EXPECT_EQ(callbacks, 1);
  EXPECT_FALSE(second.IsActive());
}

TEST_F(DOSequenceTest, TheStartLookTakesTheFirstPartsStartAndTheEndLookTheLastPartsEnd) {
  auto* first = m_object->AddComponent<DOLocalMoveX>();
  first->startX = 1.0f;
  first->endX = 2.0f;
  // Both components drive the same x, so the position alone tells which part was applied: 1 and 2
  // belong to the first, 3 and 4 to the last.
  auto* last = m_object->AddComponent<DOLocalMoveX>();
  last->startX = 3.0f;
  last->endX = 4.0f;
  AddPart(AddMethod::Append, first);
  AddPart(AddMethod::Append);  // skipped by both walks
  AddPart(AddMethod::AppendInterval).intervalDuration = 1.0f;
  AddPart(AddMethod::Append, last);

  m_sequence->SetToStartValue();
  EXPECT_FLOAT_EQ(m_object->GetTransform().LocalPosition().x, 1.0f);
  // Gives 4 and not 2: the end look comes from the last part with a component, past the interval
  // and the empty part.
  m_sequence->SetToEndValue();
  EXPECT_FLOAT_EQ(m_object->GetTransform().LocalPosition().x, 4.0f);
  EXPECT_EQ(m_log.Count(engine::LogType::Error), 0);
}

}  // namespace
