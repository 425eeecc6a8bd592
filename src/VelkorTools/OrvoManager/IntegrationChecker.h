#pragma once
// IntegrationChecker: the singleton that holds the integration checker's panel (kept across scene loads).
#include "VelkorTools/Core/DesignPatterns/Singleton.h"
#include "VelkorTools/OrvoManager/IntegrationCheckers/Panel.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::OrvoManager {

class IntegrationChecker : public Core::DesignPatterns::Singleton<IntegrationChecker> {
 public:
  IntegrationChecker();
  static void Describe(engine::TypeBuilder<IntegrationChecker>& type);

  IntegrationCheckers::Panel* CheckerPanel() const { return checkerPanel.Get(); }

  engine::Ref<IntegrationCheckers::Panel> checkerPanel;
};

}  // namespace VelkorTools::OrvoManager
