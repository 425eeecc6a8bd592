#pragma once
// Destroying engine objects. The destroy is always deferred to the end of the frame, so the object stays
// reachable for the rest of the frame; the result is none, for the caller to write back to its reference.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace VelkorTools::Core::Extensions {

class ObjectX {
 public:
  // `forceImmediate` is accepted for callers that pass it; the destroy is deferred all the same.
  template <class T>
  static T* SafeDestroy(T* obj, bool forceImmediate = false) {
    (void)forceImmediate;
    if (obj) engine::Object::Destroy(obj);
    return nullptr;
  }

  template <class T>
  static engine::Ref<T> SafeDestroy(const engine::Ref<T>& obj, bool forceImmediate = false) {
    SafeDestroy(obj.Get(), forceImmediate);
    return nullptr;
  }
};

}  // namespace VelkorTools::Core::Extensions
