#pragma once
// SingletonAutoInitialize<T> (on SingletonAutoInitializeBase, which holds the start-up hook): a component of which one instance is created before the first scene, on a
// kept object of its own named with the class's qualified name. The classes are listed explicitly, in
// order, in the table handed to OnBeforeSceneLoad.
#include <functional>
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/ClassName.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace VelkorTools::Core::DesignPatterns {

class SingletonAutoInitializeBase : public engine::Component {
 public:
  // Auto-created components wake before the managers.
  static constexpr int c_executionOrder = -1100;

  struct Entry {
    std::string qualifiedName;
    std::function<void(engine::SceneObject&)> addComponent;

    template <class T>
    static Entry Of() {
      return Entry{ClassNameOf<T>(), [](engine::SceneObject& o) { o.AddComponent<T>(); }};
    }
  };

  // The start-up hook: one kept object per listed class, in table order.
  static void OnBeforeSceneLoad(const std::vector<Entry>& classes);
};

template <class T>
class SingletonAutoInitialize : public SingletonAutoInitializeBase {
 public:
  // Never creates anything; none before the wake.
  static T* Instance() { return s_instance.Get(); }
  static T* instance() { return Instance(); }
  static void ResetStaticStateForTests() { s_instance.Reset(); }

 protected:
  void Awake() override { s_instance = static_cast<T*>(this); }

 private:
  static inline engine::Ref<T> s_instance;
};

}  // namespace VelkorTools::Core::DesignPatterns
