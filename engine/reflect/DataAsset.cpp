/*
 * Passes data assets to the running engine's store and runs their hooks under Engine::Guard, with
 * m_woken ensuring that OnDestroy follows only a wake.
 */
#include "engine/reflect/DataAsset.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/DataAssetStore.h"

namespace engine {

DataAsset* DataAsset::Adopt(std::unique_ptr<DataAsset> asset) {
  return Engine::Current().GetService<DataAssetStore>().Adopt(std::move(asset));
}

void DataAsset::Wake() {
  if (m_woken) return;
  // Set before the hook runs, so a Wake call from inside Awake returns at once.
  m_woken = true;
  Engine::Guard(this, [this] { Awake(); });
}

void DataAsset::DestroyNow() {
  if (m_woken) {
    m_woken = false;  // OnDestroy runs once
    Engine::Guard(this, [this] { OnDestroy(); });
  }
  Engine* engine = Engine::CurrentOrNull();
  DataAssetStore* store = engine ? engine->FindService<DataAssetStore>() : nullptr;
  if (store) {
    // Deletes this object if the store owns it, so no member may be touched afterwards.
    store->Remove(*this);
  } else {
    Log::Warning("The data asset " + Name() + " was destroyed, but no running engine owns it", this);
  }
}

}  // namespace engine
