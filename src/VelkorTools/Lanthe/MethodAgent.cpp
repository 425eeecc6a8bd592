/*
 * Turns a method's parameter list into editable controls and a button that calls it. Load gives
 * each parameter a starting argument, then copies a window template for each type that has one.
 * From then on an edit travels from the control through its onEdit listener into the argument
 * list, and Execute passes that list to the method. The list and the method's parameters share one
 * index, so their order must stay the same.
 */
#include "VelkorTools/Lanthe/MethodAgent.h"

#include "VelkorTools/Lanthe/Command.h"
#include "VelkorTools/Lanthe/DropAgent.h"
#include "VelkorTools/Lanthe/InputFieldAgent.h"
#include "VelkorTools/Lanthe/LantheGUI.h"
#include "VelkorTools/Lanthe/Settings.h"
#include "VelkorTools/Lanthe/ToggleAgent.h"
#include "VelkorTools/Lanthe/VectorAgent.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectCloner.h"
#include "engine/reflect/EnumInfo.h"
#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Lanthe {
namespace {

// The argument a parameter starts with: its default, or the zero of its type (none for other types).
engine::Value StartingArgument(const engine::ParameterInfo& parameter) {
  if (parameter.defaultValue) return *parameter.defaultValue;
  const engine::ValueType& type = *parameter.type;
  switch (type.kind) {
    case engine::ValueKind::Bool: return engine::Value(false);
    case engine::ValueKind::Int32: return engine::Value(int32_t{0});
    case engine::ValueKind::Int64: return engine::Value(int64_t{0});
    case engine::ValueKind::Float: return engine::Value(0.0f);
    case engine::ValueKind::Double: return engine::Value(0.0);
    // Text is the exception to the zero rule: it starts as a visible word, not as an empty string.
    case engine::ValueKind::String: return engine::Value("string");
    case engine::ValueKind::Vector2: return engine::Value(engine::Vector2());
    case engine::ValueKind::Vector3: return engine::Value(engine::Vector3());
    case engine::ValueKind::Enum: {
      const engine::EnumInfo* info = type.EnumType();
      if (!info || info->Entries().empty()) return engine::Value::Enum(0);
      // The smallest declared value wins wherever it stands in the list: entries valued 3, 1 and 2
      // start at 1. A plain 0 might match no entry, so it is used only when there are no entries
      // to choose from.
      int32_t lowest = info->Entries().front().value;
      for (const engine::EnumEntry& e : info->Entries()) lowest = std::min(lowest, e.value);
      return engine::Value::Enum(lowest, info->QualifiedName());
    }
    default: return engine::Value();
  }
}

}  // namespace

void MethodAgent::Describe(engine::TypeBuilder<MethodAgent>& type) {
  type.Name("VelkorTools.Lanthe.MethodAgent");
  type.Base<Agent>();
  type.Field("executeButton", &MethodAgent::executeButton);
  type.Field("description", &MethodAgent::description).NonSerialized();
  type.Method("Execute", &MethodAgent::Execute);
}

Agent* MethodAgent::MakeControl(const engine::ParameterInfo& parameter, size_t index) {
  const LantheGUI* window = Window();
  if (!window) return nullptr;
  const engine::ValueKind kind = parameter.type->kind;
  engine::SceneObject* original = nullptr;
  switch (kind) {
    case engine::ValueKind::Bool: original = window->toggleAgent.Get(); break;
    case engine::ValueKind::Int32:
    case engine::ValueKind::Int64:
    case engine::ValueKind::Float:
    case engine::ValueKind::Double:
    case engine::ValueKind::String: original = window->fieldAgent.Get(); break;
    case engine::ValueKind::Enum: original = window->dropAgent.Get(); break;
    case engine::ValueKind::Vector2:
    case engine::ValueKind::Vector3: original = window->vectorAgent.Get(); break;
    // A parameter of another type gets no control but keeps its slot in the argument list, so the
    // indexes of the parameters after it still match.
    default: return nullptr;
  }
  if (!original) return nullptr;
  engine::SceneObject* copy = engine::ObjectCloner::Instantiate(*original, &GetTransform(), false);
  // Switched on explicitly, so the control is active whatever the template's own state.
  copy->SetActive(true);
  Agent* control = copy->GetComponent<Agent>();
  if (!control) return nullptr;
  control->manager = manager;
  // The control starts from the argument already stored for this parameter, so parametorObjects
  // must be filled before this runs.
  control->value = parametorObjects[index];
  if (auto* input = dynamic_cast<InputFieldAgent*>(control)) input->ShowText(control->value.ToString());
  if (auto* drop = dynamic_cast<DropAgent*>(control)) drop->SetEnum(parameter.type->EnumType());
  control->onEdit.AddListener(
      [self = engine::Ref<MethodAgent>(this), control = engine::Ref<Agent>(control), index] {
        // This is the only path from an edit to the call: changing the second control writes
        // parametorObjects[1]. The listener may outlive either object, so both references are
        // tested, and the index is tested because a later Load can leave a shorter list.
        if (self && control && index < self->parametorObjects.size()) self->parametorObjects[index] = control->value;
      },
      this);
  control->linked = true;
  control->field = parameter.name;
  control->Load();
  return control;
}

void MethodAgent::Load(const engine::MethodInfo* method, engine::Component* component, const Command* attribute) {
  parametorObjects.clear();
  m_method = method;
  target = component;
  field = method ? method->Name() : "";
  description = attribute && attribute->description ? *attribute->description : "";
  if (method) {
    // All the arguments are stored before the first control is made, since MakeControl reads its
    // own by index.
    for (const engine::ParameterInfo& parameter : method->Parameters()) parametorObjects.push_back(StartingArgument(parameter));
    for (size_t i = 0; i < method->Parameters().size(); ++i) MakeControl(method->Parameters()[i], i);
  }
  Agent::Load();
  if (engine::Button* button = executeButton.Get()) {
    // The controls were just added under this agent, so the button is moved behind them to stay
    // last among the children.
    button->GetTransform().SetAsLastSibling();
    // Loading again would otherwise add a second listener, and one press would call the method
    // twice.
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { Execute(); }, this);
  }
}

void MethodAgent::Execute() {
  // Without a loaded method there is nothing to call or to name in a warning, so a press does
  // nothing.
  if (!m_method) return;
  engine::Component* component = target.Get();
  if (!component) {
    engine::Log::Warning("Lanthe: the component of " + field + " is gone; nothing was called", this);
    return;
  }
  // An exception from the method is not ours to catch: the frame loop logs it.
  m_method->InvokeOn(*component, parametorObjects);
}

void MethodAgent::Tick() {
  const LantheGUI* window = Window();
  const Settings* settings = window ? window->settings.Get() : nullptr;
  // The fallbacks equal what Settings gives by default, 21 × 0.75 = 15.75 and 12 × 0.75 = 9, so
  // the label looks the same without a Settings asset. Sizes are read on each tick, so a changed
  // scale shows at the next one.
  const float header = settings ? settings->HeaderSize() : 15.75f;
  const float paragraph = settings ? settings->ParagraphSize() : 9.0f;
  // The colour tag is left open, as the label has always been written.
  SetLabel("<size=" + engine::ShortestText(header) + ">" + field + "</size>\n<size=" + engine::ShortestText(paragraph) +
           "><color=#808080>" + description + "</size>");
}

}  // namespace VelkorTools::Lanthe
