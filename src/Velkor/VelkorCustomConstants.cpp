/*
 * Describes the two constants to the reflection system under the names "InterstitialDelay" and
 * "BannerHeight".
 */
#include "Velkor/VelkorCustomConstants.h"

#include "engine/reflect/TypeBuilder.h"

void VelkorCustomConstants::Describe(engine::TypeBuilder<VelkorCustomConstants>& type) {
  type.Name("VelkorCustomConstants");
  type.Field("InterstitialDelay", &VelkorCustomConstants::InterstitialDelay);
  type.Field("BannerHeight", &VelkorCustomConstants::BannerHeight);
}
