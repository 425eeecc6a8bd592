#pragma once
// Prototype<T>: a component placed once as a template (a row of a list, say). The template hides itself
// when it starts; Clone() hands out a copy placed like the template, or the copy returned last; Unclone()
// hides a copy and keeps it, in its root template, for the next Clone(). T is the concrete subclass,
// which must be registered with the type registry so that the engine's cloning copies it.
#include <algorithm>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectCloner.h"
#include "engine/ui/RectTransform.h"

namespace VelkorTools::Core::DesignPatterns {

template <class T>
class Prototype : public engine::Component {
 public:
  // The root template: this object when it is a template, else the Original of the object it came from.
  T* Original() { return IsOriginal() ? Self() : clonedFrom.Get()->Original(); }
  T* original() { return Original(); }
  // A template is an object not cloned from another, or whose template no longer exists.
  bool IsOriginal() const { return !clonedFrom; }
  bool isOriginal() const { return IsOriginal(); }

  // An active copy: the one returned last when there is one, else a new copy placed like this object.
  T* Clone() {
    T* copy = TakeReturnedCopy();
    if (!copy) copy = MakeCopy();
    if (!copy) return nullptr;
    copy->GetSceneObject().SetActive(true);
    static_cast<Prototype&>(*copy).OnClone();
    return copy;
  }

  // Hides this copy and hands it back to its root template. Nothing for a template, or for a copy
  // already returned (it would otherwise be handed out twice).
  void Unclone() {
    if (IsOriginal()) return;
    Prototype& root = *Original();
    if (root.HoldsReturned(*this)) return;
    GetSceneObject().SetActive(false);
    OnUnclone();
    root.poolClones.push_back(engine::Ref<T>(Self()));
  }

 protected:
  void Start() override {
    if (IsOriginal()) GetSceneObject().SetActive(false);
  }

  void OnDestroy() override {
    for (const engine::Ref<T>& copy : poolClones) {
      if (copy) engine::Object::Destroy(&copy->GetSceneObject());
    }
    poolClones.clear();
  }

  virtual void OnClone() {}
  virtual void OnUnclone() {}

  engine::Ref<T> clonedFrom;  // none for a template

 private:
  T* Self() { return static_cast<T*>(this); }

  bool HoldsReturned(const Prototype& copy) const {
    return std::any_of(poolClones.begin(), poolClones.end(),
                       [&](const engine::Ref<T>& held) { return held.Get() == &copy; });
  }

  // The copy returned last; copies destroyed elsewhere meanwhile are dropped, never handed out.
  T* TakeReturnedCopy() {
    while (!poolClones.empty()) {
      T* copy = poolClones.back().Get();
      poolClones.pop_back();
      if (copy) return copy;
    }
    return nullptr;
  }

  T* MakeCopy() {
    engine::Transform& transform = GetTransform();
    T* copy = engine::Instantiate(*Self(), transform.Parent(), false);
    if (!copy) {
      engine::Log::Error("Prototype " + Name() + " could not be cloned: its class is not registered", this);
      return nullptr;
    }
    engine::Transform& placed = copy->GetTransform();
    placed.SetLocalPosition(transform.LocalPosition());
    placed.SetLocalRotation(transform.LocalRotation());
    placed.SetLocalScale(transform.LocalScale());
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&transform);
    auto* placedRect = dynamic_cast<engine::RectTransform*>(&placed);
    if (rect && placedRect) {
      placedRect->SetAnchors(rect->AnchorMin(), rect->AnchorMax());
      placedRect->SetPivot(rect->Pivot());
      placedRect->SetSizeDelta(rect->SizeDelta());
    }
    static_cast<Prototype&>(*copy).clonedFrom = Self();
    return copy;
  }

  std::vector<engine::Ref<T>> poolClones;  // returned copies, the last returned at the back
};

}  // namespace VelkorTools::Core::DesignPatterns
