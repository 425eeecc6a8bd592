#pragma once
// SingletonQuillon<T> (on SingletonQuillonBase, which holds the start-up hook): a settings asset loaded
// once by resource name before the first scene. The class names its resource with
//   static constexpr const char* c_quillonFilename = "BuildHelpersSetting";
// and the classes are listed explicitly, in order, in the table handed to OnBeforeSceneLoad.
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/Resources.h"
#include "engine/reflect/DataAsset.h"

namespace VelkorTools::Core::DesignPatterns {

class SingletonQuillonBase : public engine::DataAsset {
 public:
  // Makes this asset its class's Instance.
  virtual void Initialize() = 0;

  struct Entry {
    std::function<void()> load;

    template <class T>
    static Entry Of() {
      return Entry{[] {
        if (T* asset = engine::Resources::Load<T>(T::c_quillonFilename)) asset->Initialize();
      }};
    }
  };

  // The start-up hook: each listed class's asset, loaded by its resource name; a missing one leaves
  // that class's Instance none, silently.
  static void OnBeforeSceneLoad(const std::vector<Entry>& classes) {
    for (const Entry& entry : classes) entry.load();
  }
};

template <class T>
class SingletonQuillon : public SingletonQuillonBase {
 public:
  // Never loads anything; none when no asset was loaded.
  static T* Instance() { return s_instance.Get(); }
  void Initialize() override { s_instance = static_cast<T*>(this); }
  static void ResetStaticStateForTests() { s_instance.Reset(); }

 private:
  static inline engine::Ref<T> s_instance;
};

}  // namespace VelkorTools::Core::DesignPatterns
