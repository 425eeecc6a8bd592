#pragma once
// The publishing SDK's own constants, from the settings asset "VelkorConstants": the SDK's minimum gap
// between interstitials and the screen height kept free for the banner. A missing asset gives the
// defaults, which are set when an instance is made so that a loaded asset overrides them.
#include <cstdint>

#include "engine/reflect/DataAsset.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class VelkorCustomConstants : public engine::DataAsset {
 public:
  static constexpr const char* c_resourceName = "VelkorConstants";
  static void Describe(engine::TypeBuilder<VelkorCustomConstants>& type);

  int32_t InterstitialDelay = 30;  // seconds between two interstitials, on the local clock
  int32_t BannerHeight = 168;      // screen pixels kept free at the bottom for the banner
};
