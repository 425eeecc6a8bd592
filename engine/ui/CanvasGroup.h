#pragma once
// Fades, disables and un-blocks a whole UI subtree at once. Groups nest: alphas multiply and the flags
// combine with "and" up the hierarchy, until a group that ignores its parent groups. A disabled group
// counts for nothing.
#include "engine/ui/UiBehaviour.h"

namespace engine {

template <class T> class TypeBuilder;

class SceneObject;

class CanvasGroup : public UiBehaviour {
 public:
  uint32_t UiRoles() const override { return c_uiRoleCanvasGroup; }
  float Alpha() const { return m_alpha; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);
  bool Interactable() const { return m_interactable; }
  void SetInteractable(bool interactable);
  bool BlocksRaycasts() const { return m_blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks);
  bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
  void SetIgnoreParentGroups(bool ignore);

  // What the groups on this object and above make of an element there.
  static float CombinedAlpha(const SceneObject& object);
  static bool AllowsInteraction(const SceneObject& object);
  static bool AllowsRaycasts(const SceneObject& object);

  static void Describe(TypeBuilder<CanvasGroup>& type);
 protected:
  void Awake() override;
  void OnEnable() override { NotifyChanged(); }
  void OnDisable() override { NotifyChanged(); }

 private:
  // Tells every UI behaviour in the subtree, so selectables re-evaluate their look.
  void NotifyChanged();

  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocksRaycasts = true;
  bool m_ignoreParentGroups = false;
};

}  // namespace engine
