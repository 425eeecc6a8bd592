#include "engine/reflect/DataAssetStore.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

DataAssetStore::~DataAssetStore() {
  // Newest first, so an asset outlives the ones made from it.
  while (!m_assets.empty()) {
    auto last = std::prev(m_assets.end());
    std::unique_ptr<DataAsset> asset = std::move(last->second);
    m_assets.erase(last);
    if (asset->m_woken) {
      asset->m_woken = false;
      DataAsset* raw = asset.get();
      Engine::Guard(raw, [raw] { raw->OnDestroy(); });
    }
  }
}

DataAsset* DataAssetStore::Adopt(std::unique_ptr<DataAsset> asset) {
  DataAsset* raw = asset.get();
  m_assets.emplace(raw->GetInstanceId(), std::move(asset));
  return raw;
}

void DataAssetStore::Remove(DataAsset& asset) {
  auto it = m_assets.find(asset.GetInstanceId());
  if (it == m_assets.end()) {
    // Not handed to this engine (still owned by whoever made it): only its destruction callback ran.
    Log::Warning("The data asset " + asset.Name() + " was destroyed, but the running engine doesn't own it", &asset);
    return;
  }
  m_assets.erase(it);
}

}  // namespace engine
