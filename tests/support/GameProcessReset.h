/*
 * Puts the static state of the game and its libraries back to its starting point by calling the
 * reset of one class after another. Fixtures call it in SetUp, before the types are registered and
 * the start-up hooks run, and again in TearDown. It is called both while an engine exists, as in
 * the safe-area tests where the engine is a fixture member, and when there is none, as in the
 * start-up tests.
 */
#pragma once
// The game's process-wide state (singleton registrations, the event bus, the analytics cache), put back
// to a fresh start: what a new process would have. Whole-game tests and benchmarks run several games in
// one process, one engine after another.
#include "VelkorTools/AudioManager/AudioManager.h"
#include "VelkorTools/CameraManager/CameraManager.h"
#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/Core/BuildHelpers/ScriptingSymbolManaged.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "Velkor/OrvoSDK/Analytics/AnalyticsManager.h"
#include "Velkor/OrvoSDK/VelkorSDK.h"
#include "VelkorTools/EasyRemoteConfigs/EasyRemoteConfig.h"
#include "VelkorTools/OrvoManager/Advertisement.h"
#include "VelkorTools/Core/DesignPatterns/EventBus.h"
#include "VelkorTools/Core/DesignPatterns/Helpers/StateMachineUpdater.h"
#include "VelkorTools/Core/Helpers/AppVersion.h"
#include "VelkorTools/Core/Helpers/Device.h"
#include "VelkorTools/Lanthe/Lanthe.h"
#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/LevelManager/LevelManager.h"
#include "VelkorTools/LevelManager/Levels/Scenes/SceneLevelData.h"
#include "VelkorTools/Menus/MenuManager.h"
#include "VelkorTools/Menus/Utils/SafeArea.h"
#include "VelkorTools/MobileInputs/MobileInputs.h"
#include "VelkorTools/OrvoManager/Analytics.h"
#include "VelkorTools/OrvoManager/IntegrationChecker.h"
#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"
#include "VelkorTools/TouchInput/TouchInputHandler.h"
#include "VelkorTools/VibrationManager/VibrationManager.h"
#include "_Game/Scripts/GameManager.h"
#include "_Game/Scripts/HealthBars.h"
#include "_Game/Scripts/UICharacterText.h"
#include "_Game/Scripts/UIMergeElementText.h"

namespace qel_test_support {

// A class that gains process-wide state needs a line here, or what one game leaves in it reaches
// the next game in the same process. It is inline so that several sources of one program can
// include the header.
inline void ResetGameProcessState() {
  Qel::GameManager::ResetStaticStateForTests();
  VelkorTools::LevelManager::LevelManager::ResetStaticStateForTests();
  VelkorTools::Menus::MenuManager::ResetStaticStateForTests();
  VelkorTools::LevelManager::ABTestSequences::ResetStaticStateForTests();
  VelkorTools::LevelManager::Levels::Scenes::SceneLevelData::Runnel::ResetStaticStateForTests();
  VelkorTools::OrvoManager::Analyticss::AnalyticsTime::ResetStaticStateForTests();
  VelkorTools::VibrationManager::VibrationManager::ResetStaticStateForTests();
  VelkorTools::AudioManager::AudioManager::ResetStaticStateForTests();
  VelkorTools::CameraManager::CameraManager::ResetStaticStateForTests();
  VelkorTools::TouchInput::TouchInputHandler::ResetStaticStateForTests();
  VelkorTools::OrvoManager::Analytics::ResetForTests();
  VelkorTools::OrvoManager::IntegrationChecker::ResetStaticStateForTests();
  VelkorTools::OrvoManager::IntegrationCheckers::Info::ResetStaticStateForTests();
  VelkorTools::Core::DesignPatterns::EventBus::ResetForTests();
  HealthBars::ResetStaticStateForTests();
  UICharacterText::ResetStaticStateForTests();
  UIMergeElementText::ResetStaticStateForTests();
  // The start-up test checks that these two are loaded from the content, and an instance kept from
  // an earlier test would let that check pass without a load.
  VelkorTools::Core::BuildHelpers::BuildSetting::ResetStaticStateForTests();
  VelkorTools::Core::BuildHelpers::ScriptingSymbolManaged::ResetStaticStateForTests();
  // The banner height is set through a static call, so a test that stops early after setting 150
  // would otherwise shift the next test's screens.
  VelkorTools::Menus::Utils::SafeArea::ResetStaticStateForTests();
  // Start-up creates this one, Device, StateMachineUpdater and AnalyticsTime as kept objects, and
  // the next engine has to create its own.
  VelkorTools::Core::Helpers::AppVersion::ResetStaticStateForTests();
  VelkorTools::Core::Helpers::Device::ResetStaticStateForTests();
  VelkorTools::Core::DesignPatterns::Helpers::StateMachineUpdater::ResetStaticStateForTests();
  VelkorTools::MobileInputs::MobileInputs::ResetStaticStateForTests();
  // Here the shared container itself is emptied, with no reset function in between.
  VelkorTools::Lanthe::Lanthe::minions.clear();
  Velkor::OrvoSDK::VelkorSDK::ResetStaticStateForTests();
  Velkor::OrvoSDK::Analytics::AnalyticsManager::ResetForTests();
  Velkor::Internal::VelkorInternal::ResetForTests();
  VelkorTools::OrvoManager::Advertisement::ResetStaticStateForTests();
  VelkorTools::EasyRemoteConfigs::EasyRemoteConfig::ResetStaticStateForTests();
}

}  // namespace qel_test_support
