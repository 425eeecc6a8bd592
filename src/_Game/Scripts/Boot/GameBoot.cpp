/*
 * Takes the program from an empty type registry to an active first scene in three separate steps,
 * each a function the caller runs. Registration fills the global type registry and then picks from
 * it the classes that remote configuration binds. The start-up table is only built and returned
 * here, so its singletons, settings and publishing SDK come to life when the caller runs it. The
 * scene load reads the shared scene loader's build list and sets the scene manager's active scene.
 * Each failure there is logged and returned as false, not thrown.
 */
#include "_Game/Scripts/Boot/GameBoot.h"

#include <memory>
#include <string>

#include "VelkorTools/Core/BuildHelpers/BuildSetting.h"
#include "VelkorTools/Core/BuildHelpers/RegisterTypes.h"
#include "VelkorTools/Core/BuildHelpers/ScriptingSymbolManaged.h"
#include "VelkorTools/Core/DesignPatterns/Helpers/StateMachineUpdater.h"
#include "VelkorTools/Core/DesignPatterns/RegisterTypes.h"
#include "VelkorTools/Core/DesignPatterns/SingletonAutoInitialize.h"
#include "VelkorTools/Core/Helpers/AppVersion.h"
#include "VelkorTools/Core/Helpers/Device.h"
#include "VelkorTools/Core/Helpers/RegisterTypes.h"
#include "VelkorTools/Core/DesignPatterns/SingletonQuillon.h"
#include "Velkor/Internal/Advertisement/DebugAdNetworkAdvertisement.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "Velkor/OrvoSDK/SDKSetup.h"
#include "Velkor/RegisterTypes.h"
#include "VelkorTools/EasyRemoteConfigs/EasyRemoteConfig.h"
#include "VelkorTools/EasyRemoteConfigs/RegisterTypes.h"
#include "VelkorTools/LevelManager/ABTestSequences.h"
#include "VelkorTools/OrvoManager/Advertisement.h"
#include "VelkorTools/Core/Save/Examples/RegisterTypes.h"
#include "CindralProperty/RegisterTypes.h"
#include "Fendrel/RegisterTypes.h"
#include "VarnetAnimations/RegisterTypes.h"
#include "VelkorTools/AudioManager/RegisterTypes.h"
#include "VelkorTools/CameraManager/RegisterTypes.h"
#include "VelkorTools/Lanthe/RegisterTypes.h"
#include "VelkorTools/LevelManager/RegisterTypes.h"
#include "VelkorTools/RenderSettings/RegisterTypes.h"
#include "VelkorTools/TouchInput/RegisterTypes.h"
#include "VelkorTools/Menus/RegisterTypes.h"
#include "VelkorTools/OrvoManager/Analyticss/AnalyticsTime.h"
#include "VelkorTools/OrvoManager/RegisterTypes.h"
#include "VelkorTools/VibrationManager/RegisterTypes.h"
#include "Zub/RegisterTypes.h"
#include "_Game/Scripts/Menus/RegisterTypes.h"
#include "_Game/Scripts/RegisterTypes.h"
#include "engine/anim/AnimTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/camera/CameraTypes.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/SceneLoader.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderTypes.h"
#include "engine/tween/TweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"

namespace Qel::Boot {

// Each module registers its classes through its own function, so a new module needs both its
// include above and a call here. The remote-configuration step at the end looks classes up in the
// registry, so it has to stay below the calls that put them there.
void RegisterAllTypes() {
  // The engine's classes first, then the toolkit's modules in dependency order, then the game's.
  engine::RegisterCoreTypes();
  engine::RegisterAnimTypes();
  engine::RegisterTweenTypes();
  engine::RegisterCameraTypes();
  engine::RegisterUiTypes();
  engine::RegisterPhysicsTypes();
  engine::RegisterRenderTypes();
  engine::RegisterNavTypes();
  engine::RegisterAudioTypes();
  VelkorTools::Core::BuildHelpers::RegisterTypes();
  VelkorTools::Core::Helpers::RegisterTypes();
  VelkorTools::Core::DesignPatterns::RegisterTypes();
  Velkor::RegisterTypes();
  VelkorTools::EasyRemoteConfigs::RegisterTypes();
  VelkorTools::Core::Save::Examples::RegisterTypes();
  CindralProperty::RegisterTypes();
  VarnetAnimations::RegisterTypes();
  VelkorTools::LevelManager::RegisterTypes();
  VelkorTools::Menus::RegisterTypes();
  Zub::RegisterTypes();
  VelkorTools::VibrationManager::RegisterTypes();
  VelkorTools::AudioManager::RegisterTypes();
  VelkorTools::TouchInput::RegisterTypes();
  VelkorTools::RenderSettings::RegisterTypes();
  VelkorTools::CameraManager::RegisterTypes();
  Fendrel::RegisterTypes();
  VelkorTools::OrvoManager::RegisterTypes();
  Qel::Menus::RegisterTypes();
  Qel::RegisterTypes();
  // Registered after the game's own two modules, unlike the other VelkorTools modules.
  VelkorTools::Lanthe::RegisterTypes();
  // The classes whose statics remote configuration binds, in the order their keys are reported.
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  // Find looks a class up by its C++ type, so both must be registered by this point. A further
  // class with remotely configured statics goes into this list, at the place where its keys should
  // be reported.
  VelkorTools::EasyRemoteConfigs::EasyRemoteConfig::SetSearchedTypes({
      registry.Find<VelkorTools::OrvoManager::Advertisement>(),
      registry.Find<VelkorTools::LevelManager::ABTestSequences>(),
  });
}

// Builds the table without running any of it: each row pairs a label with a lambda that captures
// nothing, so the work waits until the caller runs the rows. The publishing SDK is the third row,
// after the singletons and the settings assets.
engine::StartupHookTable StartupHooks() {
  using VelkorTools::Core::DesignPatterns::SingletonAutoInitializeBase;
  using VelkorTools::Core::DesignPatterns::SingletonQuillonBase;
  return {
      {"Auto-created singletons",
       [] {
         // The classes are listed one by one, so another auto-created singleton needs its own
         // Entry here.
         SingletonAutoInitializeBase::OnBeforeSceneLoad({
             SingletonAutoInitializeBase::Entry::Of<VelkorTools::OrvoManager::Analyticss::AnalyticsTime>(),
             SingletonAutoInitializeBase::Entry::Of<VelkorTools::Core::Helpers::AppVersion>(),
             SingletonAutoInitializeBase::Entry::Of<VelkorTools::Core::Helpers::Device>(),
             SingletonAutoInitializeBase::Entry::Of<VelkorTools::Core::DesignPatterns::Helpers::StateMachineUpdater>(),
         });
       }},
      {"Settings assets",
       [] {
         SingletonQuillonBase::OnBeforeSceneLoad({
             SingletonQuillonBase::Entry::Of<VelkorTools::Core::BuildHelpers::BuildSetting>(),
             SingletonQuillonBase::Entry::Of<VelkorTools::Core::BuildHelpers::ScriptingSymbolManaged>(),
         });
       }},
      {"Publishing SDK",
       [] {
         // This build's advertisement backend: the engine's debug network, in place before the SDK starts.
         Velkor::Internal::VelkorInternal::SetAdvertisementBackendMaker(
             [] { return std::make_unique<Velkor::Internal::Advertisement::DebugAdNetworkAdvertisement>(); });
         // The maker set above returns a new backend as a unique_ptr, so each call builds one and
         // its caller owns it. With the two statements swapped, the setup would start before this
         // maker is set.
         Velkor::OrvoSDK::SDKSetup::SetupSDK();
       }},
  };
}

bool LoadFirstScene(const std::string& sceneName) {
  engine::SceneLoader& loader = engine::SceneLoader::Get();
  // Checked before the index is chosen, because an empty name stands for index 0, which passes the
  // negative test below even when the list has no entry 0.
  if (loader.Builds().Count() == 0) {
    engine::Log::Error("The build list is empty: there is no first scene to load");
    return false;
  }
  // An empty name gives 0 without a search; a name that is not in the list gives a negative index
  // and ends in the error below.
  const int buildIndex = sceneName.empty() ? 0 : loader.Builds().IndexOf(sceneName);
  if (buildIndex < 0) {
    engine::Log::Error("There is no scene '" + sceneName + "' in the build list");
    return false;
  }
  std::string error;
  // The load is finished when this returns. A null scene means failure, and the error text is read
  // only in that case.
  engine::Scene* scene = loader.LoadNow(loader.Builds().PathAt(buildIndex), buildIndex, error);
  if (!scene) {
    engine::Log::Error("The first scene could not be loaded: " + error);
    return false;
  }
  // Reached only with a loaded scene, so none of the failures above changes the active scene
  // through this call.
  engine::SceneManager::SetActiveScene(scene);
  return true;
}

}  // namespace Qel::Boot
