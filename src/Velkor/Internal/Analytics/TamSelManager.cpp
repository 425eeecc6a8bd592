/*
 * Sends install, session, consent and advertisement events to the attribution SDK, each as a name
 * with a list of key and value texts. Initialize copies the current platform's key and id from the
 * settings, points the static forwarder at this object and then starts the SDK. Conversion
 * callbacks travel the other way, from the SDK through the forwarder to the manager. Level and
 * custom reports end in a log line.
 */
#include "Velkor/Internal/Analytics/TamSelManager.h"

#include "Velkor/Internal/VelkorInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/services/SdkServices.h"

namespace Velkor::Internal::Analytics {
namespace {

engine::AttributionSdk& Sdk() { return engine::Engine::Current().GetService<engine::SdkServices>().Attribution(); }

// The attribution SDK keeps its receiver for the rest of the process; the "Tamsel" object may not live
// that long, so the SDK is handed this forwarder, which reaches the manager only while it exists.
class ConversionForwarder : public engine::AttributionReceiver {
 public:
  // A later manager simply replaces the earlier one as the target, while the SDK goes on holding
  // the same receiver.
  void SetManager(TamSelManager* manager) { m_manager = manager; }
  void OnConversionDataSuccess(const engine::AttributionParameters& data) override {
    if (TamSelManager* manager = m_manager.Get()) manager->OnConversionDataSuccess(data);
  }
  void OnConversionDataFail(const std::string& error) override {
    if (TamSelManager* manager = m_manager.Get()) manager->OnConversionDataFail(error);
  }

 private:
  // A Ref and not a plain pointer, which would dangle once the manager is destroyed; the callbacks
  // test it each time.
  engine::Ref<TamSelManager> m_manager;
};

ConversionForwarder& Forwarder() {
  static ConversionForwarder forwarder;
  return forwarder;
}

// The explicit ranges do not depend on the locale, and the bytes of a multi-byte UTF-8 character
// fail every one of them, whether char is signed or not.
bool IsKeptCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
}

}  // namespace

void TamSelManager::Describe(engine::TypeBuilder<TamSelManager>& type) {
  type.Name("Velkor.Internal.Analytics.TamSelManager");
  type.Field("_configuration", &TamSelManager::_configuration).Private();
  type.Field("_tamSelkey", &TamSelManager::_tamSelkey).Private();
  type.Field("_iosAppId", &TamSelManager::_iosAppId).Private();
}

void TamSelManager::Initialize() {
  _configuration = VelkorInternal::ConfigurationObject();
  // Without a settings asset the key and the id keep the values they had, and the SDK is still
  // started.
  if (const Configuration::GameInfos* settings = _configuration.Get()) {
    const Configuration::GameConfiguration& platform = settings->GetConfigurationForCurrentPlatform();
    _tamSelkey = platform.TamselApiKey;
    _iosAppId = platform.TamSelAppid;
  }
  // The forwarder gets its target before the SDK gets the forwarder, so a callback raised during
  // Initialize or Start already finds the manager.
  Forwarder().SetManager(this);
  Sdk().Initialize(_tamSelkey, "", &Forwarder());
  Sdk().Start();
  m_isInitialized = true;
}

void TamSelManager::SendAdReport(const char* eventName, const char* placement, const std::string& impressionData,
                                 const std::string& adUnit, const std::string& countryCode,
                                 const std::string& networkName) {
  engine::AttributionParameters parameters{{"af_placement", placement}};
  // The impression data alone decides: when it is empty only af_placement is sent, otherwise all
  // five parameters go out, even if the other texts are empty. A banner with impression data
  // "0.02" sends af_placement=BANNER, af_revenue=0.02, then the unit, country and network.
  if (!impressionData.empty()) {
    parameters.emplace_back("af_revenue", impressionData);
    parameters.emplace_back("af_ad_unit_identifier", adUnit);
    parameters.emplace_back("af_country_code", countryCode);
    parameters.emplace_back("af_network_name", networkName);
  }
  Sdk().SendEvent(eventName, parameters);
}

void TamSelManager::InterstitialShowed(const std::string& impressionData, const std::string& adUnit,
                                       const std::string& countryCode, const std::string& networkName) {
  SendAdReport("af_ads_watched", "INTERSTITIAL", impressionData, adUnit, countryCode, networkName);
}

// Shares its event name with interstitials, so only af_placement separates the two; banners have
// an event name of their own.
void TamSelManager::RewardVideoValidated(const std::string& impressionData, const std::string& adUnit,
                                         const std::string& countryCode, const std::string& networkName) {
  SendAdReport("af_ads_watched", "REWARD_VIDEO", impressionData, adUnit, countryCode, networkName);
}

void TamSelManager::BannerLoaded(const std::string& impressionData, const std::string& adUnit,
                                 const std::string& countryCode, const std::string& networkName) {
  SendAdReport("af_ads_banner_watched", "BANNER", impressionData, adUnit, countryCode, networkName);
}

// Sent on every call: no preference is checked here as MorwickManager does, so the caller decides
// what counts as an install.
void TamSelManager::ApplicationInstalled() { Sdk().SendEvent("af_app_install2", {{"af_install", ""}}); }

void TamSelManager::ApplicationSession() { Sdk().SendEvent("af_app_session", {{"af_session", ""}}); }

void TamSelManager::SendAttResult(const std::string& eventName) {
  engine::Log::Info("Send ATT result to Tamsel");
  // The argument is the consent result and travels as the value of af_value; the name of the event
  // itself is fixed.
  Sdk().SendEvent("af_optin_att2", {{"af_value", eventName}});
}

void TamSelManager::NotUsed() { engine::Log::Info("Event us not used in TamSel"); }

void TamSelManager::LevelStarted(const std::string&) { NotUsed(); }
void TamSelManager::LevelPassed(const std::string&, int) { NotUsed(); }
void TamSelManager::LevelFailed(const std::string&, int) { NotUsed(); }
void TamSelManager::CustomEvent(const std::string&) { NotUsed(); }
void TamSelManager::CustomEvent(const std::string&, float) { NotUsed(); }

// Characters are dropped, not replaced, so different texts can become equal: "Level 1-2" and
// "Level 12" both give "Level12".
std::string TamSelManager::RemoveSpecialCharacters(const std::string& str) {
  std::string kept;
  for (const char c : str) {
    if (IsKeptCharacter(c)) kept += c;
  }
  return kept;
}

}  // namespace Velkor::Internal::Analytics
