/*
 * Builds one object per table entry: create it, let the entry's callback add the component, then
 * keep it across scene loads.
 */
#include "VelkorTools/Core/DesignPatterns/SingletonAutoInitialize.h"

namespace VelkorTools::Core::DesignPatterns {

void SingletonAutoInitializeBase::OnBeforeSceneLoad(const std::vector<Entry>& classes) {
  for (const Entry& entry : classes) {
    engine::SceneObject* object = engine::SceneObject::Create(entry.qualifiedName);
    entry.addComponent(*object);
    object->DontDestroyOnLoad();
  }
}

}  // namespace VelkorTools::Core::DesignPatterns
