#pragma once
// What tests of the advertisement facade share: the publishing layer's process-wide state put back to a
// fresh start, and the SDK started over the engine's debug ad network with the shipped content.
#include <memory>
#include <string>

#include "Velkor/Internal/Advertisement/DebugAdNetworkAdvertisement.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "Velkor/OrvoSDK/Analytics/AnalyticsManager.h"
#include "Velkor/OrvoSDK/SDKSetup.h"
#include "Velkor/OrvoSDK/VelkorSDK.h"
#include "Velkor/RegisterTypes.h"
#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "VelkorTools/OrvoManager/Advertisement.h"
#include "VelkorTools/OrvoManager/RegisterTypes.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "engine/data/FileSystem.h"
#include "engine/data/Preferences.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/RegisterUiTypes.h"

namespace facade_test_setup {

inline void ResetState() {
  Velkor::Internal::VelkorInternal::ResetForTests();
  Velkor::Internal::VelkorInternal::SetAdvertisementBackendMaker({});
  Velkor::OrvoSDK::VelkorSDK::ResetStaticStateForTests();
  Velkor::OrvoSDK::Analytics::AnalyticsManager::ResetForTests();
  VelkorTools::OrvoManager::Advertisement::ResetStaticStateForTests();
  VelkorTools::Core::BuildHelpers::BuildSetting::ResetStaticStateForTests();
  VelkorTools::Menus::Utils::SafeArea::ResetStaticStateForTests();
  VelkorTools::TouchInput::TouchInputHandler::ResetStaticStateForTests();
}

// A fresh state, the classes registered, the shipped content, and the SDK started over the debug network.
inline void StartSdkOverDebugNetwork() {
  ResetState();
  engine::Preferences::DeleteAll();
  engine::RegisterCoreTypes();
  engine::RegisterUiTypes();
  Velkor::RegisterTypes();
  VelkorTools::OrvoManager::RegisterTypes();
  engine::TypeRegistry::Global().Register<VelkorTools::Core::BuildHelpers::BuildSetting>();
  engine::FileSystem::SetContentFolder(std::string(QEL_SOURCE_DIR) + "/content");
  Velkor::Internal::VelkorInternal::SetAdvertisementBackendMaker(
      [] { return std::make_unique<Velkor::Internal::Advertisement::DebugAdNetworkAdvertisement>(); });
  Velkor::OrvoSDK::SDKSetup::SetupSDK();
}

}  // namespace facade_test_setup
