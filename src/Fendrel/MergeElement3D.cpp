/*
 * Moves a piece through its physics body, merges it into the next level, keeps it within the
 * camera's view and finds matching pieces near it. Init must run first: it caches the body and
 * collider and fills the screen points that ClampPosition projects. Without a body, reads and
 * moves fall back to the transform, while ClampPosition does nothing. The body's kinematic flag is
 * shared state: the tweens switch it on and leave it on, and Merge holds it on the new piece until
 * the old two are dealt with.
 */
#include "Fendrel/MergeElement3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Fendrel/MergeElementType.h"
#include "Fendrel/RejectField.h"
#include "VelkorTools/Core/Extensions/ObjectX.h"
#include "VelkorTools/TouchInput/ScriptOrder.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "engine/camera/Camera.h"
#include "engine/core/DebugLines.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/data/ObjectCloner.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/tween/Tweens.h"

namespace Fendrel {

void MergeElement3D::Describe(engine::TypeBuilder<MergeElement3D>& type) {
  type.Name("Fendrel.MergeElement3D").Base<MergeElement>().With(std::make_shared<VelkorTools::TouchInput::ScriptOrder>(300));
  type.Field("m_rejectFieldStavel", &MergeElement3D::m_rejectFieldStavel).Private().Serialized();
  type.Field("m_physicMat", &MergeElement3D::m_physicMat).Private().Serialized();
  type.Field("m_shockParticle", &MergeElement3D::m_shockParticle).Private().Serialized();
  type.Field("m_rigidbody", &MergeElement3D::m_rigidbody).Private();
  type.Field("m_collider", &MergeElement3D::m_collider).Private();
  type.Field("m_mergeElementX", &MergeElement3D::m_mergeElementX).Private();
  type.Field("m_mergeElementZ", &MergeElement3D::m_mergeElementZ).Private();
  type.Field("m_xMin", &MergeElement3D::m_xMin).Private();
  type.Field("m_xMax", &MergeElement3D::m_xMax).Private();
  type.Field("m_zMin", &MergeElement3D::m_zMin).Private();
  type.Field("m_zMax", &MergeElement3D::m_zMax).Private();
  type.Field("CollidedMergePair", &MergeElement3D::CollidedMergePair).NonSerialized();
}

void MergeElement3D::Init(int level, MergeElementType* mergeElementType) {
  MergeElement::Init(level, mergeElementType);
  m_rigidbody = GetComponent<engine::Rigidbody>();
  m_collider = GetComponent<engine::Collider>();
  if (engine::Collider* collider = m_collider.Get()) collider->SetMaterial(m_physicMat.Get());
  if (engine::Rigidbody* body = m_rigidbody.Get()) {
    body->SetDrag(4.0f);
    body->SetAngularDrag(6.0f);
  } else {
    engine::Log::Warning("MergeElement3D " + Name() + " has no rigidbody: it moves by its transform", this);
  }
  if (m_rejectFieldStavel.Get()) AddRejectField();
  // ClampPosition picks these points by index, so their order is fixed: 0 to 3 go round the
  // corners from the origin, 4 is the middle of the edge at height 0 and 5 the middle of the
  // opposite edge. The screen size is read only here.
  const float width = static_cast<float>(engine::Screen::Width());
  const float height = static_cast<float>(engine::Screen::Height());
  screenLimits = {engine::Vector2(0, 0),     engine::Vector2(0, height),         engine::Vector2(width, height),
                  engine::Vector2(width, 0), engine::Vector2(width / 2.0f, 0), engine::Vector2(width / 2.0f, height)};
}

void MergeElement3D::AddRejectField() {
  RejectField* field = engine::Instantiate(*m_rejectFieldStavel.Get(), &GetTransform());
  if (!field) return;
  // The field keeps the world's scale whatever the piece's own scale is.
  const engine::Vector3 scale = GetTransform().LocalScale();
  // The field is a child and inherits the piece's scale, so the inverse cancels it: a piece at
  // scale 2 gives the field 0.5, and 2 × 0.5 = 1. The scale of the piece's own parents is not
  // cancelled.
  auto inverse = [this](float s) {
    if (s != 0.0f) return 1.0f / s;
    engine::Log::Warning("MergeElement3D " + Name() + " has a zero scale: its repulsion field keeps scale 1 on that axis", this);
    return 1.0f;
  };
  field->GetTransform().SetLocalScale(engine::Vector3(inverse(scale.x), inverse(scale.y), inverse(scale.z)));
}

engine::Vector3 MergeElement3D::Position() const {
  const engine::Rigidbody* body = m_rigidbody.Get();
  return body ? body->Position() : GetTransform().Position();
}

void MergeElement3D::MovePosition(const engine::Vector3& position) {
  if (engine::Rigidbody* body = m_rigidbody.Get()) {
    body->MovePosition(position);
  } else {
    GetTransform().SetPosition(position);
  }
}

engine::Tween MergeElement3D::MoveTo(const engine::Vector3& targetPosition, float duration) {
  // A kinematic body is not pushed by forces or contacts, which would otherwise fight the tween
  // for the transform. The flag stays on when the tween ends, so whoever wants physics back must
  // clear it.
  if (engine::Rigidbody* body = m_rigidbody.Get()) body->SetIsKinematic(true);
  return engine::Tweens::Move(GetTransform(), targetPosition, duration);
}

engine::Tween MergeElement3D::RotateTo(const engine::Quaternion& targetRotation, float duration) {
  if (engine::Rigidbody* body = m_rigidbody.Get()) body->SetIsKinematic(true);
  return engine::Tweens::RotateQuaternion(GetTransform(), targetRotation, duration);
}

void MergeElement3D::Display(bool onDisplayByMerge, float duration) {
  if (onDisplayByMerge) RaiseOnDisplayByMerge();
  engine::Transform& container = ElementContainer();
  // With the default scales and a duration of 0.3 s, the visual starts at half size, grows to 1.1
  // times in 0.1 s and settles at its normal size in the remaining 0.2 s.
  container.SetLocalScale(m_initialVisualScale * m_hideScale);
  engine::Tweens::NewSequence()
      .Append(engine::Tweens::Scale(container, m_initialVisualScale * m_bumpScale, duration / 3.0f).SetEase(m_easeScale))
      .Append(engine::Tweens::Scale(container, m_initialVisualScale, duration / 3.0f * 2.0f).SetEase(m_easeScale));
}

void MergeElement3D::Hide(float duration) {
  engine::Transform& container = ElementContainer();
  // An immediate hide goes to zero scale, whereas a tweened one ends at m_hideScale, so with the
  // default 0.5 the visual is still there at half size afterwards.
  if (duration < 0.001f) {
    container.SetLocalScale(engine::Vector3::Zero());
    return;
  }
  engine::Tweens::Scale(container, m_initialVisualScale * m_hideScale, duration).SetEase(m_easeScale);
}

void MergeElement3D::Merge(MergeElement& mergeElement, float duration) {
  MergeElement* stavel = m_mergeStavel.Get();
  // Without a template from the chain both pieces stay as they are and no merge event is raised.
  if (!stavel) return;
  const engine::Vector3 from = Position();
  const engine::Vector3 midpoint = from + (mergeElement.Position() - from) * 0.5f;
  MergeElement* created =
      engine::Instantiate(*stavel, midpoint, engine::Quaternion::Identity(), GetTransform().Parent());
  auto* merged = dynamic_cast<MergeElement3D*>(created);
  if (!merged) return;

  // The level comes from the target, which equals this piece's own when IsMergeable was checked
  // first. Merging two pieces of level 8 in a chain of 8 asks for 9, which Init clamps back to 8.
  merged->Init(mergeElement.Level + 1, GetMergeElementType());
  // The new piece appears between two pieces it may overlap, so it is kept from reacting until
  // both have been sent for destruction.
  if (engine::Rigidbody* body = merged->Rigidbody()) body->SetIsKinematic(true);
  merged->Display(true, duration);
  // A destroyed object can last until the end of the frame. Leaving the pieces' layer keeps it out
  // of FindMergeableElements, which searches only the searcher's own layer, provided the pieces
  // use a layer other than 0.
  mergeElement.GetSceneObject().SetLayer(0);
  GetSceneObject().SetLayer(0);
  VelkorTools::Core::Extensions::ObjectX::SafeDestroy(&mergeElement.GetSceneObject());
  VelkorTools::Core::Extensions::ObjectX::SafeDestroy(&GetSceneObject());
  if (engine::Rigidbody* body = merged->Rigidbody()) body->SetIsKinematic(false);
  // Raised last, so listeners get a finished piece. The other two are already on their way out and
  // must not be kept after the call.
  RaiseOnMerge(this, &mergeElement, merged);
}

void MergeElement3D::ClampPosition(engine::Camera& camera) {
  engine::Rigidbody* body = m_rigidbody.Get();
  if (!body) return;
  const engine::Vector3 cameraPosition = camera.GetTransform().Position();
  const float height = body->Position().y;
  for (size_t k = 0; k < screenLimits.size(); ++k) {
    ray = camera.ScreenPointToRay(screenLimits[k]);
    nearVertices[k] = ray.origin;
    // The height from the camera down to the near point; it is a divisor below, so zero has to be
    // caught first.
    const float drop = cameraPosition.y - nearVertices[k].y;
    if (drop == 0.0f) {
      // A view ray that never descends reaches no ground height: nothing to clamp to.
      engine::Log::Warning("MergeElement3D: the camera's view does not descend; the clamp is skipped", this);
      return;
    }
    // Extends the line from the camera through the near point down to the body's height. With the
    // camera at height 10, the near point at 9.5 and the body at 0, the factor is 10 / 0.5 = 20,
    // and 10 − 0.5 × 20 = 0.
    currentPlaneVertices[k] = cameraPosition + (nearVertices[k] - cameraPosition) * ((cameraPosition.y - height) / drop);
  }
  const auto& v = currentPlaneVertices;
  const engine::Collider* collider = m_collider.Get();
  // Extents are half sizes, so the limits below keep the piece's edges inside, not just its
  // centre. Without a collider they are zero and only the centre is held.
  const engine::Vector3 extents = collider ? collider->GetBounds().extents : engine::Vector3::Zero();
  m_mergeElementX = extents.x;
  m_mergeElementZ = extents.z;
  m_areaLeftSizeXMin = engine::Vector3::Distance(v[0], v[4]) - m_mergeElementX;
  m_areaLeftSizeXMax = engine::Vector3::Distance(v[1], v[5]) - m_mergeElementX;
  m_areaRightSizeXMin = engine::Vector3::Distance(v[4], v[3]) - m_mergeElementX;
  m_areaRightSizeXMax = engine::Vector3::Distance(v[5], v[2]) - m_mergeElementX;
  m_areaSizeZ = engine::Vector3::Distance(v[4], v[5]);

  const engine::Vector3 position = body->Position();
  m_dragZAreaPosition = position.z - v[4].z;
  // How far the piece is from the near edge to the far one, as 0 to 1. A piece outside the view
  // takes the width of the nearest edge, and a view without depth takes the near one.
  const float t = m_areaSizeZ > 0.0f ? engine::Mathf::Clamp01(m_dragZAreaPosition / m_areaSizeZ) : 0.0f;
  // A tilted view widens with distance, so the side limits are blended. Left widths of 4.5 near
  // and 7.5 far give −6 halfway. These are offsets from world x = 0, which expects the view to be
  // centred there.
  m_xMin = engine::Mathf::Lerp(-m_areaLeftSizeXMin, -m_areaLeftSizeXMax, t);
  m_xMax = engine::Mathf::Lerp(m_areaRightSizeXMin, m_areaRightSizeXMax, t);
  m_zMin = v[4].z + m_mergeElementZ;
  m_zMax = v[5].z - m_mergeElementZ;
  // The area can only narrow the view's limits: with a left limit of −6, an area starting at −4
  // and a half width of 0.5, −3.5 wins.
  if (const engine::Collider* area = GameArea.Get()) {
    const engine::Bounds bounds = area->GetBounds();
    m_xMin = std::max(m_xMin, bounds.Min().x + m_mergeElementX);
    m_xMax = std::min(m_xMax, bounds.Max().x - m_mergeElementX);
    m_zMin = std::max(m_zMin, bounds.Min().z + m_mergeElementZ);
    m_zMax = std::min(m_zMax, bounds.Max().z - m_mergeElementZ);
  }
  const engine::Camera* main = engine::Camera::Main();
  const float ceiling = (main ? main->GetTransform() : camera.GetTransform()).Position().y;
  // Mathf::Clamp tests the lower bound first, so a reversed range gives its minimum.
  body->SetPosition(engine::Vector3(engine::Mathf::Clamp(position.x, m_xMin, m_xMax),
                                    engine::Mathf::Clamp(position.y, std::max(v[4].y, 0.0f), ceiling),
                                    engine::Mathf::Clamp(position.z, m_zMin, m_zMax)));
}

std::vector<MergeElement3D*> MergeElement3D::FindMergeableElements(float mergeRadius) {
  constexpr int c_searchSphereSegments = 20;
  DrawSphere(Position(), mergeRadius, engine::Color::Red(), c_searchSphereSegments, 0.0f, true);
  std::vector<MergeElement3D*> found;
  // One bit for the piece's own layer: layer 3 gives 8, so colliders on other layers are not
  // returned.
  const int layerMask = 1 << GetSceneObject().Layer();
  for (engine::Collider* collider : engine::Physics::OverlapSphere(GetTransform().Position(), mergeRadius, layerMask)) {
    auto* peer = collider->GetComponent<MergeElement3D>();
    // The sphere also finds this piece's own collider, and colliders without a MergeElement3D give
    // null; IsMergeable refuses both.
    if (IsMergeable(peer)) found.push_back(peer);
  }
  return found;
}

void MergeElement3D::DrawSphere(const engine::Vector3& p_center, float p_radius, const engine::Color& p_color,
                                int p_segments, float p_duration, bool p_depthTest) const {
  engine::DebugLines::DrawWireSphere(p_center, p_radius, p_color, p_segments, p_duration, p_depthTest);
}

void MergeElement3D::DrawLine(const engine::Vector3& p_start, const engine::Vector3& p_end,
                              const engine::Color& p_color, float p_duration, bool p_depthTest) const {
  engine::DebugLines::DrawLine(p_start, p_end, p_color, p_duration, p_depthTest);
}

MergeElement3D* MergeElement3D::SelectClosestMergeElement(float radius, const std::vector<MergeElement3D*>& elements,
                                                          bool withRadiusDistance) const {
  MergeElement3D* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (MergeElement3D* candidate : elements) {
    const float distance = engine::Vector3::Distance(Position(), candidate->Position());
    // At equal distances the earlier candidate stays. An empty list leaves the result null.
    if (distance >= bestDistance) continue;
    if (withRadiusDistance && distance > radius) break;
    best = candidate;
    bestDistance = distance;
  }
  return best;
}

MergeElement3D* MergeElement3D::GetNearPeerElement(float radius) {
  // The radius is not tested again, as the overlap has already limited the list. That overlap
  // counts collider volume, so a peer whose centre lies 1.3 away can still be chosen with a radius
  // of 1.
  return SelectClosestMergeElement(radius, FindMergeableElements(radius), false);
}

engine::Rigidbody* MergeElement3D::Rigidbody() const { return m_rigidbody.Get(); }

engine::Collider* MergeElement3D::Collider() const { return m_collider.Get(); }

// Only stored here; Init hands it to the collider, so it has to be set before Init to take effect.
// The repulsion field template below follows the same rule, while the shock effect is read at each
// collision and may change later.
void MergeElement3D::SetPhysicMaterial(engine::PhysicMaterial* material) { m_physicMat = material; }

void MergeElement3D::SetShockParticle(engine::SceneObject* stavel) { m_shockParticle = stavel; }

void MergeElement3D::SetRejectFieldStavel(RejectField* stavel) { m_rejectFieldStavel = stavel; }

void MergeElement3D::OnCollisionEnter(const engine::Collision& collision) {
  engine::SceneObject& other = collision.GetSceneObject();
  auto* peer = other.GetComponent<MergeElement3D>();
  if (!peer) return;
  // The effect and the vibration go together: without a template or a contact point neither
  // happens, but the pair is still recorded below.
  if (const engine::SceneObject* shock = m_shockParticle.Get(); shock && collision.ContactCount() > 0) {
    const engine::Vector3 point = collision.GetContact(0).point;
    const engine::Vector3 facing = GetTransform().Position() - point;
    engine::Quaternion rotation = engine::Quaternion::Identity();
    if (facing.SqrMagnitude() > 0.0f) {
      rotation = engine::Quaternion::LookRotation(facing);
    } else {
      engine::Log::Warning("MergeElement3D: a contact at the piece's own centre has no direction; the effect is not turned", this);
    }
    // The effect becomes a child of the other piece, so it follows that piece as it moves.
    engine::ObjectCloner::Instantiate(*shock, point, rotation, &other.GetTransform());
    VelkorTools::VibrationManager::VibrationManager::Instance()->Vibrate(engine::HapticPreset::LightImpact);
  }
  // Only records the match and merges nothing. The last matching contact wins, and a contact with
  // a piece that does not match leaves the earlier one in place.
  if (peer->GetMergeElementType() == GetMergeElementType() && peer->Level == Level) CollidedMergePair = peer;
}

}  // namespace Fendrel
