#pragma once
// The attribution service's backend, on the kept object "Tamsel": install, session, advertisement
// revenue and tracking-consent events with their parameters. Level and design reports are not its
// business. Events are sent whether or not it has started.
#include <string>

#include "Velkor/Internal/Analytics/IAnalyticsManager.h"
#include "Velkor/Internal/Configuration/GameInfos.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/services/AttributionSdk.h"

namespace Velkor::Internal::Analytics {

class TamSelManager : public engine::Component, public IAnalyticsManager, public engine::AttributionReceiver {
 public:
  static constexpr const char* c_objectName = "Tamsel";
  static void Describe(engine::TypeBuilder<TamSelManager>& type);

  TamSelManager() { SetFrameCallbacks(0); }

  bool IsInitialized() const override { return m_isInitialized; }
  void SetIsInitialized(bool initialized) override { m_isInitialized = initialized; }
  // Takes the developer key of the current platform's record, when the settings asset exists, then
  // starts the attribution SDK with it.
  void Initialize() override;

  void InterstitialShowed(const std::string& impressionData, const std::string& adUnit, const std::string& countryCode,
                          const std::string& networkName) override;
  void RewardVideoValidated(const std::string& impressionData, const std::string& adUnit,
                            const std::string& countryCode, const std::string& networkName) override;
  void BannerLoaded(const std::string& impressionData, const std::string& adUnit, const std::string& countryCode,
                    const std::string& networkName) override;
  void ApplicationInstalled() override;
  void ApplicationSession() override;
  void SendAttResult(const std::string& eventName) override;
  void LevelStarted(const std::string& levelName) override;
  void LevelPassed(const std::string& levelName, int score) override;
  void LevelFailed(const std::string& levelName, int score) override;
  void CustomEvent(const std::string& eventName) override;
  void CustomEvent(const std::string& eventName, float eventValue) override;

  // The text without its runs of characters other than ASCII letters, digits, '_' and '.'.
  static std::string RemoveSpecialCharacters(const std::string& str);

  // The attribution service's callbacks: this system handles none of them.
  void OnConversionDataSuccess(const engine::AttributionParameters&) override {}
  void OnConversionDataFail(const std::string&) override {}

  const std::string& DeveloperKey() const { return _tamSelkey; }
  const std::string& IosAppId() const { return _iosAppId; }

 private:
  static void SendAdReport(const char* eventName, const char* placement, const std::string& impressionData,
                           const std::string& adUnit, const std::string& countryCode, const std::string& networkName);
  static void NotUsed();

  engine::Ref<Configuration::GameInfos> _configuration;
  std::string _tamSelkey;
  std::string _iosAppId;
  bool m_isInitialized = false;
};

}  // namespace Velkor::Internal::Analytics
