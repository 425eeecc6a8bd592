/*
 * Fills the checker's list when the panel is switched on and empties it when it is switched off.
 * SetActive is the gate for both: it compares the request with isActivated, switches the scene
 * object, then builds or returns the rows. The rows are a snapshot of the settings and SDK states
 * taken at that moment, so a later change shows only after closing and opening again. Titles and
 * values come from two separate templates, and a missing template just leaves its rows out.
 */
#include "VelkorTools/OrvoManager/IntegrationCheckers/Panel.h"

#include <string>

#include "Velkor/Internal/Configuration/GameInfos.h"
#include "Velkor/Internal/VelkorInternal.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/services/SdkServices.h"

namespace VelkorTools::OrvoManager::IntegrationCheckers {
namespace {

using Velkor::Internal::Configuration::GameConfiguration;
using Velkor::Internal::Configuration::GameInfos;
using Velkor::Internal::Configuration::GameStateDto;

std::string GameStateName(GameStateDto state) {
  switch (state) {
    case GameStateDto::SL: return "SL";
    case GameStateDto::Live: return "Live";
    case GameStateDto::Killed: return "Killed";
  }
  // A value outside the named states is shown as its number, so 7 would read "7".
  return std::to_string(static_cast<int>(state));
}

std::string YesNo(bool value) { return value ? "Yes" : "No"; }

}  // namespace

Panel::Panel() { SetFrameCallbacks(0); }

void Panel::Describe(engine::TypeBuilder<Panel>& type) {
  type.Name("VelkorTools.OrvoManager.IntegrationCheckers.Panel");
  type.Field("defaultTitle", &Panel::defaultTitle);
  type.Field("defaultInfo", &Panel::defaultInfo);
  type.Field("isActivated", &Panel::isActivated).Private();
  type.Method("SetActive", &Panel::SetActive).Params({"_value"});
  type.Method("Open", &Panel::Open);
  type.Method("Close", &Panel::Close);
}

void Panel::SetActive(bool _value) {
  // Rows are appended, not replaced, so without this check a second Open would list everything
  // twice. It also means that Close, while the flag is still false, leaves the scene object as it
  // is.
  if (_value == isActivated) return;
  // Set before the object is switched, so a call made back with the same value during the switch
  // returns at the check above.
  isActivated = _value;
  GetSceneObject().SetActive(_value);
  if (_value) {
    InitializePanel();
  } else {
    DeinitializePanel();
  }
}

void Panel::InitializePanel() {
  // Without the settings asset the identity rows stay empty.
  const GameInfos* configuration = Velkor::Internal::VelkorInternal::ConfigurationObject();
  // An empty configuration to refer to when there are no settings, so the platform rows below need
  // no null check of their own.
  static const GameConfiguration c_noPlatform{};
  const GameConfiguration& platform = configuration ? configuration->GetConfigurationForCurrentPlatform() : c_noPlatform;
  engine::SdkServices& services = engine::Engine::Current().GetService<engine::SdkServices>();
  const std::vector<std::string> socialIds = services.Social().AppIds();

  // Each call moves its new row behind its siblings, so the order of these calls is the order on
  // screen: a section title first, then the rows that belong to it.
  AddTitle("ORVO");
  AddInfo("Studio Name", configuration ? configuration->StudioName : "");
  AddInfo("Game Name", configuration ? configuration->GameName : "");
  AddInfo("State", configuration ? GameStateName(configuration->GameState) : "");
  AddTitle("CORVANE");
  AddInfo("Initialized", YesNo(services.Social().IsInitialized()));
  // The list of ids may be empty, and front() on an empty vector is undefined, hence the test.
  // When there are several ids, the first is shown.
  AddInfo("App ID", socialIds.empty() ? "" : socialIds.front());
  AddTitle("MORWICK");
  AddInfo("Initialized", YesNo(services.Analytics().IsInitialized()));
  AddInfo("Game Key", platform.MorwickGameKey);
  // Shows whether a key is set and nothing more: the mask has a fixed length, so even the key's
  // length stays hidden.
  AddInfo("Secret Key", platform.MorwickSecretKey.empty() ? "" : c_maskedSecret);
  AddTitle("TAMSEL");
  // This service is asked whether it is stopped, so the answer is negated to fit the row's title.
  AddInfo("Initialized", YesNo(!services.Attribution().IsStopped()));
  AddInfo("App Key", platform.TamselApiKey);
  AddInfo("App ID", platform.TamSelAppid);
}

// Titles are returned per template, value rows for all templates at once. Both lists end up empty,
// so the next InitializePanel starts from nothing.
void Panel::DeinitializePanel() {
  if (Title* title = defaultTitle.Get()) title->UncloneAll();
  if (Info* info = defaultInfo.Get()) info->UncloneAll();
}

void Panel::AddTitle(const std::string& title) {
  if (Title* templateRow = defaultTitle.Get()) templateRow->AddTitle(title);
}

void Panel::AddInfo(const std::string& title, const std::string& value) {
  if (Info* templateRow = defaultInfo.Get()) templateRow->AddInfo(title, value);
}

}  // namespace VelkorTools::OrvoManager::IntegrationCheckers
