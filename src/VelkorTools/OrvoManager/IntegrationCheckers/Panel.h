#pragma once
// Panel: the integration checker's panel. Switched on, it lists the game's identity from the publisher's
// settings and, per outside service, whether its SDK started and which ids it uses; switched off, it
// returns every row to its template.
#include "VelkorTools/OrvoManager/IntegrationCheckers/Info.h"
#include "VelkorTools/OrvoManager/IntegrationCheckers/Title.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::OrvoManager::IntegrationCheckers {

class Panel : public engine::Component {
 public:
  // What the secret key row shows when a key is set: never the key itself.
  static constexpr const char* c_maskedSecret = "********";

  Panel();
  static void Describe(engine::TypeBuilder<Panel>& type);

  bool IsActivated() const { return isActivated; }
  // Shows the panel with fresh rows, or hides it and removes them; nothing when already so.
  void SetActive(bool _value);
  // SetActive(true) and SetActive(false), for buttons bound in a scene (their clicks pass no value).
  void Open() { SetActive(true); }
  void Close() { SetActive(false); }

  void InitializePanel();
  void DeinitializePanel();

  engine::Ref<Title> defaultTitle;
  engine::Ref<Info> defaultInfo;

 private:
  void AddTitle(const std::string& title);
  void AddInfo(const std::string& title, const std::string& value);

  bool isActivated = false;
};

}  // namespace VelkorTools::OrvoManager::IntegrationCheckers
