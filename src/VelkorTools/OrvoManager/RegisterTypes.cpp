/*
 * Enters this layer's classes into the global type registry, one call per class. The calls run
 * from top to bottom on the same registry object, and nothing is returned or checked. A class
 * added to the layer needs its own line here to be registered with the others.
 */
#include "VelkorTools/OrvoManager/RegisterTypes.h"

#include "VelkorTools/OrvoManager/Advertisement.h"
#include "VelkorTools/OrvoManager/Advertisements/AdvertisementStarter.h"
#include "VelkorTools/OrvoManager/Advertisements/LoadingAdsBackground.h"
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/ButtonYesNoRewarded.h"
#include "VelkorTools/OrvoManager/Advertisements/RewardedButtons/RewardedButtonSwitchSprite.h"
#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"
#include "VelkorTools/OrvoManager/IntegrationChecker.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::OrvoManager {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Analyticss::AnalyticsTime>();
  registry.Register<Advertisements::LoadingAdsBackground>();
  registry.Register<Advertisement>();
  registry.Register<Advertisements::AdvertisementStarter>();
  registry.Register<Advertisements::RewardedButtons::RewardedButtonSwitchSprite>();
  registry.Register<Advertisements::RewardedButtons::ButtonYesNoRewarded>();
  // The two row classes come before the panel, whose fields refer to them, and the panel before
  // the checker that refers to it.
  registry.Register<IntegrationCheckers::Title>();
  registry.Register<IntegrationCheckers::Info>();
  registry.Register<IntegrationCheckers::Panel>();
  registry.Register<IntegrationChecker>();
}

}  // namespace VelkorTools::OrvoManager
