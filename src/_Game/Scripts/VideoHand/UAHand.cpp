#include "_Game/Scripts/VideoHand/UAHand.h"

#include <cstring>

#include "VelkorTools/Lanthe/Command.h"
#include "VelkorTools/MobileInputs/MobileInputs.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"

using engine::Vector3;
using VelkorTools::MobileInputs::MobileInputs;

namespace {

// Real seconds of this frame: the frame time with the time scale taken out (also when it is 0).
float RealDeltaTime() { return engine::Time::UnscaledDeltaTime(); }

}  // namespace

void UAHand::Asset::Describe(engine::TypeBuilder<Asset>& type) {
  type.Name("UAHand+Asset");
  type.Field("sprite", &Asset::sprite);
  type.Field("offset", &Asset::offset);
}

void UAHand::Describe(engine::TypeBuilder<UAHand>& type) {
  using VelkorTools::Lanthe::Command;
  type.Name("UAHand");
  type.Field("self", &UAHand::self);
  type.Field("pivot", &UAHand::pivot);
  type.Field("imageRT", &UAHand::imageRT);
  type.Field("circleRT", &UAHand::circleRT);
  type.Field("circleImage", &UAHand::circleImage);
  type.Field("image", &UAHand::image);
  type.Field("lerp", &UAHand::lerp);
  type.Field("size", &UAHand::size).With(Command::FloatRange(0, 20));
  type.Field("circleSize", &UAHand::circleSize).With(Command::FloatRange(0, 20));
  type.Field("angle", &UAHand::angle).With(Command::FloatRange(-180, 180));
  type.Field("active", &UAHand::active);
  type.Field("assets", &UAHand::assets);
  type.Field("duration", &UAHand::duration);
  type.Field("rotationCurve", &UAHand::rotationCurve);
  type.Field("positionCurve", &UAHand::positionCurve);
  type.Field("sizeCurve", &UAHand::sizeCurve);
  type.Field("pivotPosition", &UAHand::pivotPosition);
  type.Field("pivotRotation", &UAHand::pivotRotation);
  type.Field("pivotSize", &UAHand::pivotSize);
  type.Field("timer", &UAHand::timer);
  type.Field("circleOpacity", &UAHand::circleOpacity);
  type.Field("descending", &UAHand::descending);
  type.Field("index", &UAHand::index);
  type.Method("Activate", &UAHand::Activate).With(Command::Text(""));
  type.Method("Deactivate", &UAHand::Deactivate).With(Command::Text(""));
  type.Method("Change", &UAHand::Change).With(Command::Text("Change the aspect of the hand."));
}

void UAHand::Start() {
  descending = false;
  timer = 0.0f;
}

void UAHand::Activate() {
  active = true;
  SetAlpha(image.Get(), 1.0f - timer / duration);
  Begin();
}

void UAHand::Deactivate() {
  active = false;
  descending = false;
  timer = duration;
}

void UAHand::Change() {
  ++index;
  if (index >= static_cast<int>(assets.size())) index = 0;
}

void UAHand::Begin() {
  if (engine::RectTransform* root = pivot.Get()) root->GetSceneObject().SetActive(true);
  engine::RectTransform* cursor = self.Get();
  if (cursor && m_hasFingerPosition) cursor->SetPosition(Vector3(m_lastFingerPosition.x, m_lastFingerPosition.y, 0.0f));
  descending = true;
  timer = duration;
}

void UAHand::Update() {
  const float realDelta = RealDeltaTime();
  engine::RectTransform* cursor = self.Get();
  pivotPosition = cursor ? cursor->Position() : Vector3();
  pivotRotation = Vector3();
  pivotSize = Vector3(size, size, size);
  RunPressAnimation(realDelta);
  pivotRotation.z += angle;
  MobileInputs::Tick();
  if (MobileInputs::hold || MobileInputs::up) {
    m_lastFingerPosition = MobileInputs::position;
    m_hasFingerPosition = true;
  }
  if (active) {
    FollowFinger(realDelta);
    ShowSelectedLook();
    if (MobileInputs::hold) Begin();
  }
  ApplyPivot();
}

void UAHand::RunPressAnimation(float realDelta) {
  if (!descending) return;
  if (timer > 0.0f) {
    timer -= realDelta;
    circleOpacity = 1.0f - timer / duration;
  } else {
    circleOpacity = 1.0f;
    descending = false;
  }
}

void UAHand::FollowFinger(float realDelta) {
  engine::RectTransform* cursor = self.Get();
  if (!cursor) return;
  if (m_hasFingerPosition) {
    const Vector3 target(m_lastFingerPosition.x, m_lastFingerPosition.y, 0.0f);
    const float fraction = engine::Mathf::Clamp01(realDelta * lerp);
    cursor->SetPosition(Vector3::Lerp(cursor->Position(), target, fraction));
  }
  cursor->SetAsLastSibling();  // drawn above its siblings
}

void UAHand::ShowSelectedLook() {
  if (index < 0 || index >= static_cast<int>(assets.size())) return;  // no looks authored
  const Asset& look = assets[static_cast<size_t>(index)];
  if (engine::Image* hand = image.Get()) hand->SetSprite(look.sprite);
  if (engine::RectTransform* rect = imageRT.Get()) rect->SetLocalPosition(Vector3(look.offset.x, look.offset.y, 0.0f));
}

void UAHand::ApplyPivot() {
  if (engine::RectTransform* root = pivot.Get()) PosePivot(*root);
  if (engine::RectTransform* circle = circleRT.Get()) circle->SetLocalScale(pivotSize * circleSize);
  SetAlpha(circleImage.Get(), circleOpacity);
}

void UAHand::PosePivot(engine::RectTransform& root) {
  const engine::Quaternion& turn = PivotTurn();
  if (PivotPoseRepeats(root, turn)) {
    // The three sets would store what the pivot holds; what they still do is count as pose changes (the
    // pivot's pose version and the engine's pose count move, which caches and the physics world's "anything
    // moved?" check read; remembered world poses are forgotten; the rect's pose hook runs, which with an
    // unchanged local position changes nothing). One pose change with the values it holds does all that:
    // stamps are only ever compared for equality and order, never counted, so one stamp in place of three is
    // seen as the same change. The remembered lossy scale, which only the scale set forgets, stays right: it
    // is the product of the same scales.
    root.SetLocalPosition(root.LocalPosition());
  } else {
    root.SetRotation(turn);
    root.SetPosition(pivotPosition);
    root.SetLocalScale(pivotSize);
    m_pivotPose = {true, 0, turn, pivotPosition, pivotSize};
  }
  m_pivotPose.poseVersion = root.PoseVersion();
}

// Each set stores a value worked out from its argument and the parents' poses alone (the world turn and
// position under the parent, the scale as given). With the same arguments bit for bit and the pivot's pose
// version as it was after the last pose, nothing on its way to the root has been posed or re-parented since
// (and it is the same transform: a new one draws a version never seen before), so they would store the very
// values it holds.
bool UAHand::PivotPoseRepeats(const engine::RectTransform& root, const engine::Quaternion& turn) const {
  return m_pivotPose.known && root.PoseVersion() == m_pivotPose.poseVersion &&
         std::memcmp(&turn, &m_pivotPose.turn, sizeof turn) == 0 &&
         std::memcmp(&pivotPosition, &m_pivotPose.position, sizeof pivotPosition) == 0 &&
         std::memcmp(&pivotSize, &m_pivotPose.size, sizeof pivotSize) == 0;
}

// The turn is a pure function of the angles, and they change only with the tuning angle: the same angle
// bits make the very turn that is remembered. (Setting Euler angles on a transform sets this turn.)
const engine::Quaternion& UAHand::PivotTurn() {
  if (!m_turnKnown || std::memcmp(&m_turnAngles, &pivotRotation, sizeof pivotRotation) != 0) {
    m_turnAngles = pivotRotation;
    m_turn = engine::Quaternion::Euler(pivotRotation);
    m_turnKnown = true;
  }
  return m_turn;
}

void UAHand::SetAlpha(engine::Image* target, float alpha) {
  if (!target) return;
  engine::Color color = target->GetColor();
  color.a = alpha;
  target->SetColor(color);
}
