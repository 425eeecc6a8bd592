/*
 * Builds the SDK layer's shared state on first use and hands out its parts. The accessors go
 * through Get, so whichever is called first runs the whole set-up. The backend maker is stored
 * apart from that state, so giving one does not start the set-up.
 */
#include "Velkor/Internal/VelkorInternal.h"

#include "Velkor/Internal/Advertisement/AdvertisementManager.h"
#include "Velkor/Internal/Analytics/AnalyticsManager.h"
#include "Velkor/Internal/CrossPromo/CrossPromoManager.h"
#include "engine/core/Ref.h"
#include "engine/data/Resources.h"

namespace Velkor::Internal {

// Defined here, where the managers' headers are included, because unique_ptr needs their complete
// types to destroy them.
struct VelkorInternal::State {
  std::unique_ptr<InternalAnalyticsManager> analytics;
  std::unique_ptr<InternalAdvertisementManager> advertisement;
  engine::Ref<Configuration::GameInfos> configurationObject;
  engine::Ref<VelkorCustomConstants> configurationConstants;
  engine::Ref<InternalCrossPromoManager> crossPromo;
};

namespace {

std::unique_ptr<VelkorInternal::State>& Holder() {
  static std::unique_ptr<VelkorInternal::State> state;
  return state;
}

AdvertisementBackendMaker& BackendMaker() {
  static AdvertisementBackendMaker maker;
  return maker;
}

}  // namespace

VelkorInternal::State& VelkorInternal::Get() {
  std::unique_ptr<State>& holder = Holder();
  if (holder) return *holder;
  // The holder is filled before its members, so an accessor called during the set-up gets this
  // same state instead of starting a second one. Such a call sees only the parts made so far,
  // which is why the order below matters.
  holder = std::make_unique<State>();
  State& state = *holder;
  state.analytics = std::make_unique<InternalAnalyticsManager>();
  state.advertisement = std::make_unique<InternalAdvertisementManager>();
  // No default replaces a missing settings asset, unlike the constants, so users of
  // ConfigurationObject must check for null.
  state.configurationObject = engine::Resources::Load<Configuration::GameInfos>(Configuration::GameInfos::c_resourceName);
  state.configurationConstants = engine::Resources::Load<VelkorCustomConstants>(VelkorCustomConstants::c_resourceName);
  if (!state.configurationConstants) state.configurationConstants = engine::DataAsset::Create<VelkorCustomConstants>();
  // An empty maker tests false and is skipped, since calling an empty std::function throws.
  if (BackendMaker()) state.advertisement->SetAdvertisement(BackendMaker()());
  return state;
}

Configuration::GameInfos* VelkorInternal::ConfigurationObject() { return Get().configurationObject.Get(); }
InternalAdvertisementManager& VelkorInternal::Advertisement() { return *Get().advertisement; }
InternalAnalyticsManager& VelkorInternal::Analytics() { return *Get().analytics; }
InternalCrossPromoManager* VelkorInternal::CrossPromo() { return Get().crossPromo.Get(); }
// Even this assignment runs the set-up when it is the first use.
void VelkorInternal::SetCrossPromo(InternalCrossPromoManager* crossPromo) { Get().crossPromo = crossPromo; }

VelkorCustomConstants& VelkorInternal::ConfigurationConstants() {
  State& state = Get();
  // The constants are an engine object: a test's new engine makes them again.
  if (!state.configurationConstants) state.configurationConstants = engine::DataAsset::Create<VelkorCustomConstants>();
  return *state.configurationConstants;
}

// Only a set-up still to come uses the maker; one already done keeps its backend.
void VelkorInternal::SetAdvertisementBackendMaker(AdvertisementBackendMaker maker) { BackendMaker() = std::move(maker); }

// Destroys both managers, so references handed out earlier must not be used afterwards.
void VelkorInternal::ResetForTests() { Holder().reset(); }

}  // namespace Velkor::Internal
