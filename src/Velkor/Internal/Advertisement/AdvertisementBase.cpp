#include "Velkor/Internal/Advertisement/AdvertisementBase.h"

#include "Velkor/Internal/VelkorInternal.h"

namespace Velkor::Internal::Advertisement {

AdvertisementBase::AdvertisementBase() : m_configuration(VelkorInternal::ConfigurationObject()) {}

}  // namespace Velkor::Internal::Advertisement
