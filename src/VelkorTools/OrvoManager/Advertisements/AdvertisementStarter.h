#pragma once
// Starts the advertisement facade of its object once, when the first scene starts: the facade's
// Initialize is a public operation that this game binds here.
#include "engine/core/Component.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::OrvoManager::Advertisements {

class AdvertisementStarter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<AdvertisementStarter>& type) {
    type.Name("VelkorTools.OrvoManager.Advertisements.AdvertisementStarter");
  }
  AdvertisementStarter() { SetFrameCallbacks(0); }

 protected:
  void Start() override;
};

}  // namespace VelkorTools::OrvoManager::Advertisements
