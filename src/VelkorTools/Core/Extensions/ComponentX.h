#pragma once
// Copying one component's own fields onto another of the same exact class, through the type registry.
#include "engine/core/Component.h"

namespace VelkorTools::Core::Extensions {

class ComponentX {
 public:
  // When `comp` and `other` are of the same exact class, copies every instance field that class itself
  // declares (public or not; inherited ones are left alone) from `other` to `comp` and returns `comp` as a
  // T. Returns none and copies nothing when the classes differ; a field that can't be copied logs
  // "GetCopyOf error" and the copy goes on with the next.
  template <class T>
  static T* CopyFieldsOf(engine::Component* comp, const T* other) {
    if (!comp || !other || !CopyDeclaredFields(*comp, *other)) return nullptr;
    return dynamic_cast<T*>(comp);
  }

 private:
  // False when the exact classes differ.
  static bool CopyDeclaredFields(engine::Component& comp, const engine::Component& other);
};

}  // namespace VelkorTools::Core::Extensions
