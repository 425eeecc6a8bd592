#pragma once
// The cross-promotion SDK's internal side. The SDK is not part of this build: every operation does
// nothing, and the consent value is true.
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velkor::Internal::CrossPromo {

class CrossPromoManager : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<CrossPromoManager>& type);
  CrossPromoManager() { SetFrameCallbacks(0); }

  // The user's consent: the SDK analytics start only when it is true.
  bool GetGdprValue() const { return true; }
  // Logs that the SDK is absent, then answers true.
  bool CheckGdprCountry() const;
};

}  // namespace Velkor::Internal::CrossPromo
