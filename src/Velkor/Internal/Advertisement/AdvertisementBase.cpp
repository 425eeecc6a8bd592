/*
 * Holds the parts common to advertisement backends: the settings reference taken at construction,
 * and a default availability poll built from the two virtual questions, so subclasses' answers
 * apply.
 */
#include "Velkor/Internal/Advertisement/AdvertisementBase.h"

#include "Velkor/Internal/VelkorInternal.h"

namespace Velkor::Internal::Advertisement {

AdvertisementBase::AdvertisementBase() : m_configuration(VelkorInternal::ConfigurationObject()) {}

Availability AdvertisementBase::PollAvailability(bool interstitialAnnounced) {
  Availability now;
  now.interstitial = IsInterstitialAvailable();
  if (now.interstitial == interstitialAnnounced) now.rewardedVideo = IsRewardedVideoAvailable();
  return now;
}

}  // namespace Velkor::Internal::Advertisement
