/*
 * Answers the consent question with a fixed true and a log line.
 */
#include "Velkor/Internal/CrossPromo/CrossPromoManager.h"

#include "engine/core/Log.h"

namespace Velkor::Internal::CrossPromo {

void CrossPromoManager::Describe(engine::TypeBuilder<CrossPromoManager>& type) {
  type.Name("Velkor.Internal.CrossPromo.CrossPromoManager");
}

// Logs on every call; GetGdprValue gives the same answer silently.
bool CrossPromoManager::CheckGdprCountry() const {
  engine::Log::Info("Cross Promo sdk is not imported, will return default value: true");
  return true;
}

}  // namespace Velkor::Internal::CrossPromo
