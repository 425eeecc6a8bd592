/*
 * Attaches the internal cross-promotion component to this object and answers the consent questions
 * through it. Until OnEnable has published that component, both questions are answered with true.
 */
#include "Velkor/OrvoSDK/CrossPromo/CrossPromoManager.h"

#include "Velkor/Internal/CrossPromo/CrossPromoManager.h"
#include "Velkor/Internal/VelkorInternal.h"

namespace Velkor::OrvoSDK::CrossPromo {

void CrossPromoManager::Describe(engine::TypeBuilder<CrossPromoManager>& type) {
  type.Name("Velkor.OrvoSDK.CrossPromo.CrossPromoManager");
}

void CrossPromoManager::OnEnable() {
  // An existing component is reused, so enabling this one again does not add a second.
  auto* internal = GetComponent<Internal::InternalCrossPromoManager>();
  if (!internal) internal = GetSceneObject().AddComponent<Internal::InternalCrossPromoManager>();
  Internal::VelkorInternal::SetCrossPromo(internal);
}

void CrossPromoManager::ShowSquare() {
  ShowSquare(DefaultSquarePosition());
  RequestSquare();
}

bool CrossPromoManager::GetGdprValue() const {
  const Internal::InternalCrossPromoManager* internal = Internal::VelkorInternal::CrossPromo();
  // No component counts as consent, the same default that the public AnalyticsManager applies when
  // it starts.
  return !internal || internal->GetGdprValue();
}

bool CrossPromoManager::CheckGdprCountry() const {
  const Internal::InternalCrossPromoManager* internal = Internal::VelkorInternal::CrossPromo();
  return !internal || internal->CheckGdprCountry();
}

}  // namespace Velkor::OrvoSDK::CrossPromo
