#pragma once
// Base of the UI components: they live on a rect transform (one is added when the object has only a plain
// transform) and hear, beside the component callbacks, when their rect's size changes and when a canvas
// group above them changes. UI behaviours need no per-frame callback unless a subclass asks for one.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class LayoutController;
class LayoutInput;

// What a UI behaviour is, so the UI's walks over many objects classify components with one cast.
enum UiRole : uint32_t {
  c_uiRoleGraphic = 1u << 0,
  c_uiRoleCanvas = 1u << 1,
  c_uiRoleCanvasGroup = 1u << 2,
  c_uiRoleMask = 1u << 3,
  c_uiRoleRectMask = 1u << 4,
  c_uiRoleMaskHole = 1u << 5,
  c_uiRoleRaycaster = 1u << 6,
};

template <class T> class TypeBuilder;

class UiBehaviour : public Component {
 public:
  UiBehaviour();

  // Inline: the UI asks for rects many times a frame, and from Awake on the object always has one.
  RectTransform& GetRectTransform() const {
    if (RectTransform* rect = RectTransform::Of(&GetTransform())) return *rect;
    return AddRectTransform();
  }
  // Enabled on an object that is active in hierarchy.
  bool IsActive() const { return IsActiveAndEnabled(); }

  // The UiRole bits of this class.
  virtual uint32_t UiRoles() const { return 0; }
  // This behaviour as a layout input or layout controller, or null.
  virtual LayoutInput* AsLayoutInput() { return nullptr; }
  virtual LayoutController* AsLayoutController() { return nullptr; }

  // The component as a UI behaviour, or null (an object's transform never is one).
  static UiBehaviour* From(Component* component);
  // The first enabled UI behaviour on the object with all of the role bits, or null.
  static UiBehaviour* FindWithRole(const SceneObject& object, uint32_t role);
  template <class T>
  static T* FindEnabled(const SceneObject& object, uint32_t role) {
    return static_cast<T*>(FindWithRole(object, role));
  }

  static void Describe(TypeBuilder<UiBehaviour>& type);
 protected:
  // Gives the object a rect transform in place of its plain one.
  RectTransform& AddRectTransform() const;
  friend class RectTransform;
  friend class CanvasGroup;

  // Makes sure the object has a rect transform. Subclasses that override Awake call this first.
  void Awake() override;
  // The rect's size or pivot changed.
  virtual void OnRectTransformDimensionsChange() {}
  // A canvas group on this object or above changed its alpha, interactable or raycast flags.
  virtual void OnCanvasGroupChanged() {}
};

}  // namespace engine
