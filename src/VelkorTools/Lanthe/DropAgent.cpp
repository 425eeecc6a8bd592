/*
 * Offers an enumeration's entries in a dropdown and edits the member with the chosen one. Load
 * takes the enumeration from the member's field, SetEnum fills and sorts values, and DropEdit uses
 * the selected index to look up values. The options and values must therefore stay in the same
 * order.
 */
#include "VelkorTools/Lanthe/DropAgent.h"

#include <algorithm>

#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Lanthe {

void DropAgent::Describe(engine::TypeBuilder<DropAgent>& type) {
  type.Name("VelkorTools.Lanthe.DropAgent");
  type.Base<Agent>();
  type.Field("dropdown", &DropAgent::dropdown);
  type.Field("content", &DropAgent::content);
  type.Method("DropEdit", &DropAgent::DropEdit);
}

void DropAgent::SetEnum(const engine::EnumInfo* enumeration) {
  type = enumeration;
  values.clear();
  if (!enumeration) return;
  values = enumeration->Entries();
  // Stable, so entries that share a value keep the order Entries() gave them.
  std::stable_sort(values.begin(), values.end(),
                   [](const engine::EnumEntry& a, const engine::EnumEntry& b) { return a.value < b.value; });
}

void DropAgent::Load() {
  Agent::Load();
  if (dropdown) dropdown->ClearOptions();
  if (Valid()) {
    if (const engine::FieldInfo* info = Field()) SetEnum(info->Type().EnumType());
  }
  if (values.empty() || !dropdown) return;
  std::vector<std::string> names;
  for (const engine::EnumEntry& entry : values) names.push_back(entry.name);
  dropdown->AddOptions(names);
  dropdown->OnValueChanged().RemoveAllListeners();
  dropdown->OnValueChanged().AddListener([this](int) { DropEdit(); }, this);
  if (content) {
    // 100 units of height per entry: 3 entries make 300.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, static_cast<float>(values.size()) * 100.0f);
  }
}

void DropAgent::DropEdit() {
  if (!dropdown || values.empty()) return;
  // Clamped into the list: with 3 entries, -1 reads as 0 and 5 as 2.
  const int index = std::clamp(dropdown->Value(), 0, static_cast<int>(values.size()) - 1);
  Edit(engine::Value::Enum(values[index].value, type ? type->QualifiedName() : ""));
}

}  // namespace VelkorTools::Lanthe
