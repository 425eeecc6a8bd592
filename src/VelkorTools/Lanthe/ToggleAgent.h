#pragma once
// An on/off switch for a boolean; it starts on the member's value and does not follow later changes.
#include "VelkorTools/Lanthe/Agent.h"

class NiceToggle;

namespace VelkorTools::Lanthe {

class ToggleAgent : public Agent {
 public:
  static void Describe(engine::TypeBuilder<ToggleAgent>& type);

  void Load() override;

  engine::Ref<engine::Image> back;
  engine::Ref<NiceToggle> niceToggle;
};

}  // namespace VelkorTools::Lanthe
