#pragma once
// The remote-configuration binder: finds the static fields marked with RemoteConfigAttribute and the
// static methods marked with OnRemoteConfigsUpdatedAttribute, writes each value the analytics service
// delivers into its field, reports every value and the A/B test assignment as design events, then calls
// the marked methods and the callbacks waiting for the first fetch.
#include <functional>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "VelkorTools/EasyRemoteConfigs/RemoteConfig.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {
class TypeInfo;
}

namespace VelkorTools::EasyRemoteConfigs {

class EasyRemoteConfig : public Core::DesignPatterns::Singleton<EasyRemoteConfig> {
 public:
  enum class Backends : int32_t { Morwick = 0 };

  static void Describe(engine::TypeBuilder<EasyRemoteConfig>& type);
  EasyRemoteConfig() { SetFrameCallbacks(0); }

  // Discovers the marked members, applies the values already fetched (the marked methods run before this
  // returns) and listens to later updates. Further calls discover again but add no second listener.
  void Initialize();
  // Runs the action at once when a fetch has been applied, else once after the next one.
  void WhenRemoteConfigFetched(std::function<void()> _action);
  void RegisterRemoteConfigsAttributes();
  void OnRemoteConfigsUpdatedEvent();
  void RemoteConfigFetched();

  const std::vector<RemoteConfig>& RemoteConfigs() const { return remoteConfigs; }
  bool IsRemoteConfigFetched() const { return isRemoteConfigFetched; }

  // The classes searched for marked members, in this order (the application lists them in one place);
  // empty searches every registered class in registration order.
  static void SetSearchedTypes(std::vector<const engine::TypeInfo*> types);

  bool initializeAtStart = false;
  Backends backend = Backends::Morwick;

 protected:
  void Start() override;

 private:
  std::vector<RemoteConfig> remoteConfigs;
  std::vector<std::function<void()>> onRemoteConfigsUpdateds;
  std::vector<std::function<void()>> whenRemoteConfigFetched;
  bool isRemoteConfigFetched = false;
  bool m_listening = false;
};

}  // namespace VelkorTools::EasyRemoteConfigs
