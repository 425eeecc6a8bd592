/*
 * Edits a number or a string through a text box. Load keeps the member's value in link, whose kind
 * later tells Parse how to read typed text. Tick copies the member into the box, and InputEdit
 * goes the other way through Parse and Edit; the selected flag holds Tick back meanwhile.
 */
#include "VelkorTools/Lanthe/InputFieldAgent.h"

#include "VelkorTools/Lanthe/InspectorNumber.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Lanthe {

void InputFieldAgent::Describe(engine::TypeBuilder<InputFieldAgent>& type) {
  type.Name("VelkorTools.Lanthe.InputFieldAgent");
  type.Base<Agent>();
  type.Field("input", &InputFieldAgent::input);
  type.Field("selected", &InputFieldAgent::selected).NonSerialized();
  type.Method("InputEdit", &InputFieldAgent::InputEdit);
  type.Method("Select", &InputFieldAgent::Select);
  type.Method("Deselect", &InputFieldAgent::Deselect);
}

void InputFieldAgent::Load() {
  Agent::Load();
  // Taken once per Load and not updated by edits; Parse needs just its kind.
  link = Value();
}

void InputFieldAgent::ShowText(const std::string& text) {
  // Equal text is skipped, so repeated ticks don't keep setting it.
  if (input && input->GetText() != text) input->SetTextWithoutNotify(text);
}

void InputFieldAgent::Tick() {
  // Writing while selected would overwrite what is being typed. After Deselect the next Tick shows
  // the member again, also in place of refused text.
  if (Valid() && !selected) ShowText(Value().ToString());
  Agent::Tick();
}

std::optional<engine::Value> InputFieldAgent::Parse(const std::string& text) const {
  switch (link.Kind()) {
    case engine::ValueKind::Int32:
      if (auto v = ParseInt32(text)) return engine::Value(*v);
      return std::nullopt;
    case engine::ValueKind::Int64:
      if (auto v = ParseInt64(text)) return engine::Value(*v);
      return std::nullopt;
    case engine::ValueKind::Float:
      if (auto v = ParseFloat(text)) return engine::Value(*v);
      return std::nullopt;
    case engine::ValueKind::Double:
      if (auto v = ParseDouble(text)) return engine::Value(*v);
      return std::nullopt;
    case engine::ValueKind::String:
      // A string is taken as typed, empty text included.
      return engine::Value(text);
    default:
      return std::nullopt;
  }
}

void InputFieldAgent::InputEdit() {
  if (!input) return;
  const std::string& text = input->GetText();
  const std::optional<engine::Value> parsed = Parse(text);
  if (!parsed) {
    engine::Log::Warning("Lanthe: \"" + text + "\" isn't a value for " + field + "; left unchanged", this);
    return;
  }
  Edit(*parsed);
}

}  // namespace VelkorTools::Lanthe
