/*
 * Creates the SDK's persistent objects, each carrying one component.
 */
#include "Velkor/OrvoSDK/SDKSetup.h"

#include "Velkor/Internal/Analytics/MorwickSdkComponent.h"
#include "Velkor/Internal/Analytics/TamSelManager.h"
#include "Velkor/OrvoSDK/VelkorSDK.h"
#include "engine/core/SceneObject.h"

namespace Velkor::OrvoSDK {
namespace {

template <class T>
void MakeKeptObject(const char* name) {
  engine::SceneObject* object = engine::SceneObject::Create(name);
  object->AddComponent<T>();
  object->DontDestroyOnLoad();
}

}  // namespace

void SDKSetup::SetupSDK() {
  // Only the root's name is checked, and it stands for all three objects: a second call makes none
  // of them, even if one of the others is gone.
  if (engine::SceneObject::Find(MainObjectName)) return;
  MakeKeptObject<Internal::Analytics::TamSelManager>(Internal::Analytics::TamSelManager::c_objectName);
  MakeKeptObject<VelkorSDK>(MainObjectName);
  MakeKeptObject<Internal::Analytics::MorwickSdkComponent>(Internal::Analytics::MorwickSdkComponent::c_objectName);
}

}  // namespace Velkor::OrvoSDK
