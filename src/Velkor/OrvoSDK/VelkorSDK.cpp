/*
 * Builds the SDK on one object: adds the three managers, publishes them through static references,
 * then starts advertising before analytics. The accessors only read those references and create
 * nothing.
 */
#include "Velkor/OrvoSDK/VelkorSDK.h"

#include "Velkor/OrvoSDK/Advertisement/AdvertisementManager.h"
#include "Velkor/OrvoSDK/Analytics/AnalyticsManager.h"
#include "Velkor/OrvoSDK/CrossPromo/CrossPromoManager.h"
#include "engine/core/SceneObject.h"

namespace Velkor::OrvoSDK {

void VelkorSDK::Describe(engine::TypeBuilder<VelkorSDK>& type) { type.Name("Velkor.OrvoSDK.VelkorSDK"); }

VelkorSDK* VelkorSDK::Instance() { return s_instance.Get(); }
PublicAdvertisementManager* VelkorSDK::Advertisement() { return s_advertisement.Get(); }
PublicAnalyticsManager* VelkorSDK::Analytics() { return s_analytics.Get(); }
PublicCrossPromoManager* VelkorSDK::CrossPromo() { return s_crossPromo.Get(); }

void VelkorSDK::ResetStaticStateForTests() {
  s_instance.Reset();
  s_advertisement.Reset();
  s_analytics.Reset();
  s_crossPromo.Reset();
}

void VelkorSDK::Awake() {
  engine::SceneObject& host = GetSceneObject();
  // Each comes up while being added: the cross-promotion manager first, since it sets up the SDK's holder.
  auto* crossPromo = host.AddComponent<PublicCrossPromoManager>();
  auto* advertisement = host.AddComponent<PublicAdvertisementManager>();
  auto* analytics = host.AddComponent<PublicAnalyticsManager>();
  // The references must be set before Initialize, which uses two of them without a check. They are
  // filled after all three managers were added, so code that runs while a manager is being added
  // does not find it through the accessors yet.
  s_crossPromo = crossPromo;
  s_advertisement = advertisement;
  s_analytics = analytics;
  s_instance = this;
  Initialize();
}

void VelkorSDK::Initialize() {
  s_advertisement->Initialize();
  s_analytics->Initialize();
}

}  // namespace Velkor::OrvoSDK
