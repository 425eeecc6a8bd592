/*
 * Shows a boolean as a switch: Load sets the switch from the current value, and a press goes out
 * through Edit.
 */
#include "VelkorTools/Lanthe/ToggleAgent.h"

#include "VelkorTools/Lanthe/NiceToggle.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace VelkorTools::Lanthe {

void ToggleAgent::Describe(engine::TypeBuilder<ToggleAgent>& type) {
  type.Name("VelkorTools.Lanthe.ToggleAgent");
  type.Base<Agent>();
  type.Field("back", &ToggleAgent::back);
  type.Field("niceToggle", &ToggleAgent::niceToggle);
}

void ToggleAgent::Load() {
  Agent::Load();
  NiceToggle* toggle = niceToggle.Get();
  if (!toggle) return;
  const engine::Value current = Value();
  // A value of another kind shows as off, and AsBool is called only on a Bool.
  toggle->Initialize(current.Kind() == engine::ValueKind::Bool && current.AsBool());
  // The callback holds a Ref, so a press after the agent is gone does nothing.
  toggle->pressed = [self = engine::Ref<ToggleAgent>(this)](bool on) {
    if (ToggleAgent* agent = self.Get()) agent->Edit(engine::Value(on));
  };
}

}  // namespace VelkorTools::Lanthe
