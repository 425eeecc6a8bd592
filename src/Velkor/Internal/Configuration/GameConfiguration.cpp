/*
 * Registers the fields of one platform's settings record with the engine's reflection under fixed
 * text names.
 */
#include "Velkor/Internal/Configuration/GameConfiguration.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velkor::Internal::Configuration {

// The names are literals, separate from the members: renaming a member does not change its
// registered name, and a new member stays unregistered until it gets a line here.
void GameConfiguration::Describe(engine::TypeBuilder<GameConfiguration>& type) {
  type.Name("Velkor.Internal.Configuration.GameConfiguration");
  type.Field("MorwickGameKey", &GameConfiguration::MorwickGameKey);
  type.Field("MorwickSecretKey", &GameConfiguration::MorwickSecretKey);
  type.Field("TamselApiKey", &GameConfiguration::TamselApiKey);
  type.Field("TamSelAppid", &GameConfiguration::TamSelAppid);
  type.Field("CorvaneAppId", &GameConfiguration::CorvaneAppId);
  type.Field("MediationAppKey", &GameConfiguration::MediationAppKey);
  type.Field("InterstitialAdUnit", &GameConfiguration::InterstitialAdUnit);
  type.Field("RewardedAdUnit", &GameConfiguration::RewardedAdUnit);
  type.Field("BannerAdUnit", &GameConfiguration::BannerAdUnit);
}

}  // namespace Velkor::Internal::Configuration
