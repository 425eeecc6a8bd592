/*
 * Changes a number in fixed steps from two buttons. Load stores the step, labels the buttons and
 * wires their clicks to Decrement and Increment, which both go through Move. Move reads the
 * member, adds the signed step and hands the result to Edit. ShowValue refreshes the displayed
 * number, both from onEdit and from Tick.
 */
#include "VelkorTools/Lanthe/CounterAgent.h"

#include "VelkorTools/Lanthe/InspectorNumber.h"
#include "engine/core/Log.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Lanthe {

void CounterAgent::Describe(engine::TypeBuilder<CounterAgent>& type) {
  type.Name("VelkorTools.Lanthe.CounterAgent");
  type.Base<Agent>();
  type.Field("backwardButton", &CounterAgent::backwardButton);
  type.Field("forwardButton", &CounterAgent::forwardButton);
  type.Field("backwardText", &CounterAgent::backwardText);
  type.Field("forwardText", &CounterAgent::forwardText);
  type.Field("currentText", &CounterAgent::currentText);
  type.Field("step", &CounterAgent::step).NonSerialized();
  type.Method("Decrement", &CounterAgent::Decrement);
  type.Method("Increment", &CounterAgent::Increment);
}

void CounterAgent::Load(float newStep) {
  Agent::Load();
  // The step has to come in through this overload; the inherited Load() takes none and would leave
  // the old one in place.
  step = newStep;
  if (backwardText) backwardText->SetText("-" + engine::ShortestText(step));
  if (forwardText) forwardText->SetText("+" + engine::ShortestText(step));
  onEdit.RemoveAllListeners();
  onEdit.AddListener([this] { ShowValue(); }, this);
  if (backwardButton) {
    // Cleared first, so that loading again doesn't make one click move the number twice.
    backwardButton->OnClick().RemoveAllListeners();
    backwardButton->OnClick().AddListener([this] { Decrement(); }, this);
  }
  if (forwardButton) {
    forwardButton->OnClick().RemoveAllListeners();
    forwardButton->OnClick().AddListener([this] { Increment(); }, this);
  }
}

void CounterAgent::Move(float delta) {
  const engine::Value current = Value();
  switch (current.Kind()) {
    case engine::ValueKind::Float:
      Edit(engine::Value(current.AsFloat() + delta));
      return;
    case engine::ValueKind::Int32: {
      // The sum is rounded, not the step: 4 + 2.5 = 6.5 gives 6, while 5 + 2.5 = 7.5 gives 8.
      const std::optional<int32_t> moved = RoundToInt32(static_cast<double>(current.AsInt32()) + delta);
      if (!moved) {
        engine::Log::Warning("Lanthe: " + field + " can't go beyond the integer range", this);
        return;
      }
      Edit(engine::Value(*moved));
      return;
    }
    default:
      return;
  }
}

void CounterAgent::ShowValue() {
  if (currentText) currentText->SetText(Value().ToString());
}

void CounterAgent::Tick() {
  if (Valid()) ShowValue();
  Agent::Tick();
}

}  // namespace VelkorTools::Lanthe
