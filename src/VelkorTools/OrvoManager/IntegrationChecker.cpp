/*
 * Describes the checker's single field, the panel reference, to the reflection system and passes 0
 * as its frame callbacks.
 */
#include "VelkorTools/OrvoManager/IntegrationChecker.h"

namespace VelkorTools::OrvoManager {

IntegrationChecker::IntegrationChecker() { SetFrameCallbacks(0); }

void IntegrationChecker::Describe(engine::TypeBuilder<IntegrationChecker>& type) {
  type.Name("VelkorTools.OrvoManager.IntegrationChecker");
  type.Field("checkerPanel", &IntegrationChecker::checkerPanel);
}

}  // namespace VelkorTools::OrvoManager
