#pragma once
// One platform's record of the publisher's settings: the services' keys and ids. Every value arrives
// with the settings asset; none is written in the program. Only the analytics and attribution keys are
// read at run time; the rest is carried for the publisher's tools.
#include <string>

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Velkor::Internal::Configuration {

class GameConfiguration {
 public:
  static void Describe(engine::TypeBuilder<GameConfiguration>& type);

  std::string MorwickGameKey;    // the analytics service's game key
  std::string MorwickSecretKey;  // the analytics service's secret key: never logged
  std::string TamselApiKey;      // the attribution service's developer key
  std::string TamSelAppid;       // the attribution service's application id
  std::string CorvaneAppId;      // the social network's app id (not read)
  std::string MediationAppKey;   // the mediation's id (not read)
  std::string InterstitialAdUnit;  // advertisement unit ids (not read)
  std::string RewardedAdUnit;
  std::string BannerAdUnit;
};

}  // namespace Velkor::Internal::Configuration
