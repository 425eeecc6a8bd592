#pragma once
// The analytics service SDK's own component, on the kept object "Morwick". The stand-in SDK needs no
// scene presence, so it only marks the object the SDK expects.
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velkor::Internal::Analytics {

class MorwickSdkComponent : public engine::Component {
 public:
  static constexpr const char* c_objectName = "Morwick";
  static void Describe(engine::TypeBuilder<MorwickSdkComponent>& type) {
    type.Name("Velkor.Internal.Analytics.MorwickSdkComponent");
  }
  MorwickSdkComponent() { SetFrameCallbacks(0); }
};

}  // namespace Velkor::Internal::Analytics
