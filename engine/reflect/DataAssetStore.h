#pragma once
// The running engine's data assets, in creation order. Assets still alive when the engine ends are
// destroyed after the scene objects, so components may use them in their own destruction.
#include <map>
#include <memory>

#include "engine/core/EngineService.h"
#include "engine/reflect/DataAsset.h"

namespace engine {

class DataAssetStore : public EngineService {
 public:
  explicit DataAssetStore(Engine& engine) : EngineService(engine) {}
  ~DataAssetStore() override;

  DataAsset* Adopt(std::unique_ptr<DataAsset> asset);
  // Deletes an asset this store owns (its OnDestroy already ran).
  void Remove(DataAsset& asset);
  size_t Count() const { return m_assets.size(); }

 private:
  std::map<InstanceId, std::unique_ptr<DataAsset>> m_assets;
};

}  // namespace engine
