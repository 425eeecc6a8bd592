/*
 * Registers the settings asset's fields for reflection and picks the platform record that the
 * backends read.
 */
#include "Velkor/Internal/Configuration/GameInfos.h"

#include "engine/reflect/TypeBuilder.h"

namespace Velkor::Internal::Configuration {

void GameInfos::Describe(engine::TypeBuilder<GameInfos>& type) {
  type.Name("Velkor.Internal.Configuration.GameInfos");
  type.Field("StudioName", &GameInfos::StudioName);
  type.Field("GameName", &GameInfos::GameName);
  type.Field("GameId", &GameInfos::GameId);
  type.Field("IosConfiguration", &GameInfos::IosConfiguration);
  type.Field("AndroidConfiguration", &GameInfos::AndroidConfiguration);
  type.Field("GameState", &GameInfos::GameState);
}

// Returns a reference into this asset, valid only as long as the asset lives; TamSelManager copies
// the texts it needs.
const GameConfiguration& GameInfos::GetConfigurationForCurrentPlatform() const {
  return IsRunningOnAndroid() ? AndroidConfiguration : IosConfiguration;
}

}  // namespace Velkor::Internal::Configuration
