#pragma once
// The publisher's settings asset "VelkorSettings": the studio and game names, one record per platform
// and the publishing state. Only the names, the two records and the state are read at run time.
#include <string>

#include "Velkor/Internal/Configuration/ConfigurationEnums.h"
#include "Velkor/Internal/Configuration/GameConfiguration.h"
#include "engine/reflect/DataAsset.h"

namespace Velkor::Internal::Configuration {

class GameInfos : public engine::DataAsset {
 public:
  static constexpr const char* c_resourceName = "VelkorSettings";
  static void Describe(engine::TypeBuilder<GameInfos>& type);

  // The Android record on Android, the iOS record everywhere else (the desktop included).
  const GameConfiguration& GetConfigurationForCurrentPlatform() const;
  static bool IsRunningOnAndroid() { return false; }

  std::string StudioName;
  std::string GameName;
  std::string GameId;  // not read
  GameConfiguration IosConfiguration;
  GameConfiguration AndroidConfiguration;
  GameStateDto GameState = GameStateDto::SL;
};

}  // namespace Velkor::Internal::Configuration
