/*
 * Holds what a merge piece needs whatever way it moves: its place in a chain, the match test,
 * snapping and the events for display and snapping. Init comes first, because a piece without a
 * chain matches nothing and has no template to merge into. It passes the piece to its chain, which
 * fills it and gives back the visual kept in m_element. SnapToTarget drives the subclass through
 * MoveTo and RotateTo, so this layer needs no physics body.
 */
#include "Fendrel/MergeElement.h"

#include <algorithm>

#include "Fendrel/MergeElementType.h"
#include "Fendrel/SnapTarget.h"
#include "VelkorTools/Core/DesignPatterns/ClassName.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace Fendrel {

MergeElement::MergeElement() { SetFrameCallbacks(0); }

void MergeElement::Describe(engine::TypeBuilder<MergeElement>& type) {
  type.Name("Fendrel.MergeElement").Abstract();
  type.Field("m_elementContainer", &MergeElement::m_elementContainer).Protected().Serialized();
  type.Field("m_hideScale", &MergeElement::m_hideScale).Protected().Serialized();
  type.Field("m_bumpScale", &MergeElement::m_bumpScale).Protected().Serialized();
  type.Field("m_easeScale", &MergeElement::m_easeScale).Protected().Serialized();
  type.Field("m_onDisplayByMerge", &MergeElement::m_onDisplayByMerge).Protected().Serialized();
  type.Field("m_onSnapToTarget", &MergeElement::m_onSnapToTarget).Protected().Serialized();
  type.Field("m_mergeElementType", &MergeElement::m_mergeElementType).Protected();
  type.Field("m_initialVisualScale", &MergeElement::m_initialVisualScale).Protected();
  type.Field("m_snapTarget", &MergeElement::m_snapTarget).Protected();
  type.Field("m_timeCreation", &MergeElement::m_timeCreation).Protected();
  type.Field("m_mergeStavel", &MergeElement::m_mergeStavel).Protected();
  type.Field("m_element", &MergeElement::m_element).Protected();
  type.Field("GameArea", &MergeElement::GameArea);
  type.Field("Level", &MergeElement::Level).NonSerialized();
  type.Method("Display", &MergeElement::Display).Params({"onDisplayByMerge", "duration"});
  type.Method("Hide", &MergeElement::Hide).Params({"duration"});
}

void MergeElement::Init(int level, MergeElementType* mergeElementType) {
  // Must be read before the first Display or Hide: subclasses scale the container as multiples of
  // this value, so reading it during an animation would fix a half-grown size as the normal one.
  m_initialVisualScale = ElementContainer().LocalScale();

  std::string name = Name();
  static const std::string clone = "(Clone)";
  // The search resumes where the text was cut, so repeated suffixes go too: "Orb(Clone)(Clone)" is
  // cut at 3, found again at 3 and ends as "Orb".
  for (size_t at = name.find(clone); at != std::string::npos; at = name.find(clone, at)) name.erase(at, clone.size());
  GetSceneObject().SetName(name);

  m_mergeElementType = mergeElementType;
  m_timeCreation = engine::Time::GameTime();
  if (!mergeElementType) {
    engine::Log::Warning("MergeElement " + name + " initialised without a merge chain", this);
    // With no chain there is no upper bound, only the lower one: −2 becomes 1 and 40 stays 40.
    Level = std::max(level, 1);
    return;
  }
  // A chain without levels still gives level 1 (its AddElementOn warns and puts nothing in).
  Level = std::clamp(level, 1, std::max(mergeElementType->Length(), 1));
  // Level and chain are final by now, so the chain receives a finished piece: asked for level 9 in
  // a chain of 8, it carries 8.
  m_mergeStavel = mergeElementType->MergeElementStavel();
  m_element = mergeElementType->AddElementOn(*this);
}

engine::Vector3 MergeElement::Position() const { return GetTransform().Position(); }

void MergeElement::Display(bool onDisplayByMerge, float /*duration*/) {
  if (onDisplayByMerge) RaiseOnDisplayByMerge();
}

// Two pieces without a chain do not match, even at equal levels, because a null chain ends the
// test.
bool MergeElement::IsMergeable(const MergeElement* mergeElement) const {
  if (!mergeElement || mergeElement == this) return false;
  const MergeElementType* chain = m_mergeElementType.Get();
  return chain && mergeElement->GetMergeElementType() == chain && mergeElement->Level == Level;
}

void MergeElement::AddTarget(SnapTarget* target) { m_snapTarget = target; }

SnapTarget* MergeElement::GetSnapTarget() const { return m_snapTarget.Get(); }

void MergeElement::OnTriggerWithSnapTarget() {
  if (m_onTriggerWithSnapTargetEvent.ListenerCount() > 0) m_onTriggerWithSnapTargetEvent.Invoke(m_snapTarget.Get());
}

// Both tweens run side by side for the same duration. A caller's completion handler on the
// returned tween follows the rotation, not the move that raises the snap event.
engine::Tween MergeElement::SnapToTarget(SnapTarget& snapTarget, float duration) {
  // The piece may be destroyed while it is still moving, so the callback holds a reference it can
  // test instead of a bare pointer.
  const engine::Ref<MergeElement> self(this);
  MoveTo(snapTarget.Position(), duration).OnComplete([self] {
    if (MergeElement* piece = self.Get()) piece->m_onSnapToTarget.Invoke();
  });
  return RotateTo(snapTarget.Rotation(), duration);
}

bool MergeElement::IsGone() const { return IsPendingDestroy() || GetSceneObject().IsPendingDestroy(); }

std::string MergeElement::ToString() const {
  return Name() + " (" + VelkorTools::Core::DesignPatterns::ClassNameOf(typeid(*this)) + ")";
}

MergeElementType* MergeElement::GetMergeElementType() const { return m_mergeElementType.Get(); }

engine::Transform& MergeElement::ElementContainer() const {
  engine::Transform* container = m_elementContainer.Get();
  return container ? *container : GetTransform();
}

void MergeElement::SetElementContainer(engine::Transform* container) { m_elementContainer = container; }

}  // namespace Fendrel
