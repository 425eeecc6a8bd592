#include "VelkorTools/OrvoManager/RegisterTypes.h"

#include "VelkorTools/OrvoManager/Advertisement.h"
#include "VelkorTools/OrvoManager/Advertisements/AdvertisementStarter.h"
#include "VelkorTools/OrvoManager/Advertisements/LoadingAdsBackground.h"
#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::OrvoManager {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  registry.Register<Analyticss::AnalyticsTime>();
  registry.Register<Advertisements::LoadingAdsBackground>();
  registry.Register<Advertisement>();
  registry.Register<Advertisements::AdvertisementStarter>();
}

}  // namespace VelkorTools::OrvoManager
