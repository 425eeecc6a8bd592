/*
 * Enters the SDK layer's two enums, its data classes and its components in the engine's global
 * type registry. Internal components come before the public managers, and the root that adds those
 * managers comes last.
 */
#include "Velkor/RegisterTypes.h"

#include "Velkor/Internal/Analytics/MorwickSdkComponent.h"
#include "Velkor/Internal/Analytics/TamSelManager.h"
#include "Velkor/Internal/Configuration/GameInfos.h"
#include "Velkor/Internal/CrossPromo/CrossPromoManager.h"
#include "Velkor/Internal/DebugAds/DebugInterstitial.h"
#include "Velkor/Internal/DebugAds/HideButton.h"
#include "Velkor/OrvoSDK/Advertisement/AdvertisementManager.h"
#include "Velkor/OrvoSDK/Analytics/AnalyticsManager.h"
#include "Velkor/OrvoSDK/CrossPromo/CrossPromoManager.h"
#include "Velkor/OrvoSDK/VelkorSDK.h"
#include "Velkor/VelkorCustomConstants.h"
#include "engine/reflect/TypeRegistry.h"

namespace Velkor {

// The using directive is kept inside the function, so the short configuration names do not leak
// into the rest of the namespace.
void RegisterTypes() {
  using namespace Internal::Configuration;
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // The names are paired with explicit numbers that must agree with the enum's own values.
  // Numbering starts at 1 here, so 0 has no name, whereas ConfigType starts at 0.
  registry.RegisterEnum<GameStateDto>("Velkor.Internal.Configuration.GameStateDto",
                                      {{"SL", 1}, {"Live", 2}, {"Killed", 3}});
  registry.RegisterEnum<ConfigType>("Velkor.Internal.Configuration.ConfigType", {{"Ios", 0}, {"Android", 1}});
  registry.Register<VelkorCustomConstants>();
  registry.Register<GameInfos>();
  registry.Register<Internal::Analytics::TamSelManager>();
  registry.Register<Internal::Analytics::MorwickSdkComponent>();
  // Two classes are called CrossPromoManager. This is the internal one, which the public one
  // registered below adds to its object when enabled.
  registry.Register<Internal::CrossPromo::CrossPromoManager>();
  registry.Register<Internal::DebugAds::HideButton>();
  registry.Register<Internal::DebugAds::DebugInterstitial>();
  registry.Register<OrvoSDK::CrossPromo::CrossPromoManager>();
  registry.Register<OrvoSDK::Advertisement::AdvertisementManager>();
  registry.Register<OrvoSDK::Analytics::AnalyticsManager>();
  registry.Register<OrvoSDK::VelkorSDK>();
}

}  // namespace Velkor
