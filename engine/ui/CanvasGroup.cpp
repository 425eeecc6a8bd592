/*
 * Works out what nested groups make of an element, and tells the subtree when a group changes. The
 * combined queries walk from the object up through its parents on each call and store no result.
 * The setters write the new value before notifying, so a behaviour that queries again from its
 * callback already sees it.
 */
#include "engine/ui/CanvasGroup.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {

// Visits the enabled groups that govern an object, nearest first; the visitor returns false to stop.
template <class F>
void ForEachGoverningGroup(const SceneObject& object, F&& visit) {
  for (const SceneObject* o = &object; o; o = o->ParentObject()) {
    // Stopping waits until the whole object has been looked at: when one of two groups on it
    // ignores its parents, the other still takes part, whatever their order.
    bool stop = false;
    for (Component* c : o->Components()) {
      UiBehaviour* ui = UiBehaviour::From(c);
      if (!ui || !ui->Enabled() || !(ui->UiRoles() & c_uiRoleCanvasGroup)) continue;
      auto* group = static_cast<CanvasGroup*>(ui);
      if (!visit(*group)) return;
      if (group->IgnoreParentGroups()) stop = true;
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::Awake() {
  UiBehaviour::Awake();
  m_alpha = Mathf::Clamp01(m_alpha);  // a scene file may hold anything
}

void CanvasGroup::SetAlpha(float alpha) {
  const float clamped = Mathf::Clamp01(alpha);
  // Compared after clamping, so setting 1.5 on a group already at 1 notifies nobody.
  if (clamped == m_alpha) return;
  m_alpha = clamped;
  NotifyChanged();
}

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable == m_interactable) return;
  m_interactable = interactable;
  NotifyChanged();
}

void CanvasGroup::SetBlocksRaycasts(bool blocks) {
  if (blocks == m_blocksRaycasts) return;
  m_blocksRaycasts = blocks;
  NotifyChanged();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (ignore == m_ignoreParentGroups) return;
  m_ignoreParentGroups = ignore;
  NotifyChanged();
}

float CanvasGroup::CombinedAlpha(const SceneObject& object) {
  float alpha = 1.0f;
  ForEachGoverningGroup(object, [&alpha](const CanvasGroup& g) {
    // Half alpha under another half gives 0.25; with no group the result stays 1.
    alpha *= g.m_alpha;
    return true;
  });
  return alpha;
}

bool CanvasGroup::AllowsInteraction(const SceneObject& object) {
  bool allowed = true;
  ForEachGoverningGroup(object, [&allowed](const CanvasGroup& g) {
    allowed = g.m_interactable;
    // One group that forbids settles the "and", so returning false ends the walk there.
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject& object) {
  bool allowed = true;
  ForEachGoverningGroup(object, [&allowed](const CanvasGroup& g) {
    allowed = g.m_blocksRaycasts;
    return allowed;
  });
  return allowed;
}

void CanvasGroup::NotifyChanged() {
  const std::vector<UiBehaviour*> behaviours = GetSceneObject().GetComponentsInChildren<UiBehaviour>(false);
  for (UiBehaviour* b : behaviours) {
    // Activity is tested just before each call, so a behaviour that an earlier callback disabled
    // is passed over.
    if (b == this || !b->IsActiveAndEnabled()) continue;
    Engine::Guard(b, [b] { b->OnCanvasGroupChanged(); });
  }
}

}  // namespace engine
