#pragma once
// The publishing SDK's root component, on the kept object "VelkorSDK". When it wakes it adds the
// cross-promotion, advertisement and analytics managers to its object, then starts advertising and the
// SDK analytics (install and launch counts).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace Velkor::OrvoSDK {

namespace Advertisement {
class AdvertisementManager;
}
namespace Analytics {
class AnalyticsManager;
}
namespace CrossPromo {
class CrossPromoManager;
}

using PublicAdvertisementManager = Advertisement::AdvertisementManager;
using PublicAnalyticsManager = Analytics::AnalyticsManager;
using PublicCrossPromoManager = CrossPromo::CrossPromoManager;

class VelkorSDK : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<VelkorSDK>& type);
  VelkorSDK() { SetFrameCallbacks(0); }

  // None until the root wakes.
  static VelkorSDK* Instance();
  static PublicAdvertisementManager* Advertisement();
  static PublicAnalyticsManager* Analytics();
  static PublicCrossPromoManager* CrossPromo();
  static void ResetStaticStateForTests();

 protected:
  void Awake() override;

 private:
  void Initialize();

  static inline engine::Ref<VelkorSDK> s_instance;
  static inline engine::Ref<PublicAdvertisementManager> s_advertisement;
  static inline engine::Ref<PublicAnalyticsManager> s_analytics;
  static inline engine::Ref<PublicCrossPromoManager> s_crossPromo;
};

}  // namespace Velkor::OrvoSDK
