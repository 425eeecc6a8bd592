/*
 * Prefers the Advertisement on its own object, falls back to the shared instance, and does nothing
 * when neither is found.
 */
#include "VelkorTools/OrvoManager/Advertisements/AdvertisementStarter.h"

#include "VelkorTools/OrvoManager/Advertisement.h"

namespace VelkorTools::OrvoManager::Advertisements {

void AdvertisementStarter::Start() {
  Advertisement* facade = GetComponent<Advertisement>();
  if (!facade) facade = Advertisement::Instance();
  if (facade) facade->Initialize();
}

}  // namespace VelkorTools::OrvoManager::Advertisements
