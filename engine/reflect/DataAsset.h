#pragma once
// A data asset: an engine object that lives outside any scene (settings, level descriptions, saves). The
// running engine owns every data asset until it is destroyed or the engine ends. Its wake runs once, after
// its fields are set: at creation, after loading from content, after duplication.
#include <memory>

#include "engine/core/Object.h"

namespace engine {

class DataAsset : public Object {
 public:
  // A new asset of class T, owned by the running engine, already woken.
  template <class T>
  static T* Create() {
    T* asset = static_cast<T*>(Adopt(std::make_unique<T>()));
    asset->Wake();
    return asset;
  }
  // Hands a new, not yet woken asset (from a factory) to the running engine.
  static DataAsset* Adopt(std::unique_ptr<DataAsset> asset);

  // Runs the wake hook the first time only.
  void Wake();
  bool HasWoken() const { return m_woken; }

 protected:
  friend class DataAssetStore;
  virtual void Awake() {}
  virtual void OnDestroy() {}
  // Runs OnDestroy (when woken), then the engine deletes the asset.
  void DestroyNow() override;

 private:
  bool m_woken = false;
};

}  // namespace engine
