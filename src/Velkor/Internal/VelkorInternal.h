#pragma once
// The SDK layer's static holder: the settings and constants assets and the internal managers. Its set-up
// runs on first use, in this order: the analytics manager (with the analytics-service backend), the
// advertisement manager (without a backend, unless a backend maker was given before), the settings asset
// "VelkorSettings" (none when absent) and the constants "VelkorConstants" (the defaults when absent).
#include <functional>
#include <memory>

#include "Velkor/Internal/Advertisement/AdvertisementBase.h"
#include "Velkor/Internal/Configuration/GameInfos.h"
#include "Velkor/VelkorCustomConstants.h"

namespace Velkor::Internal {

namespace Advertisement {
class AdvertisementManager;
}
namespace Analytics {
class AnalyticsManager;
}
namespace CrossPromo {
class CrossPromoManager;
}

using InternalAdvertisementManager = Advertisement::AdvertisementManager;
using InternalAnalyticsManager = Analytics::AnalyticsManager;
using InternalCrossPromoManager = CrossPromo::CrossPromoManager;
using AdvertisementBackendMaker = std::function<std::unique_ptr<Advertisement::AdvertisementBase>()>;

class VelkorInternal {
 public:
  static Configuration::GameInfos* ConfigurationObject();
  static InternalAdvertisementManager& Advertisement();
  static InternalAnalyticsManager& Analytics();
  // Set by the public cross-promotion manager when it is enabled; none before.
  static InternalCrossPromoManager* CrossPromo();
  static void SetCrossPromo(InternalCrossPromoManager* crossPromo);
  static VelkorCustomConstants& ConfigurationConstants();

  // The backend the set-up gives the advertisement manager (the mediation adapter of this build). Set it
  // before the SDK starts; it is made once the settings are loaded, since a backend reads them.
  static void SetAdvertisementBackendMaker(AdvertisementBackendMaker maker);

  // Forgets everything, so that the next use sets up again (tests only: the holder lives as long as the
  // process). The backend maker is kept.
  static void ResetForTests();

  struct State;  // the set-up's products, made on first use

 private:
  static State& Get();
};

}  // namespace Velkor::Internal
