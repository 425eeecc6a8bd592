#pragma once
// A dropdown of an enumeration's values, in ascending order of value.
#include <vector>

#include "VelkorTools/Lanthe/Agent.h"
#include "engine/reflect/EnumInfo.h"

namespace engine {
class Dropdown;
}  // namespace engine

namespace VelkorTools::Lanthe {

class DropAgent : public Agent {
 public:
  static void Describe(engine::TypeBuilder<DropAgent>& type);

  void Load() override;
  // Edits with the value at the selected index.
  void DropEdit();
  // Sets `type` and `values` from an enumeration.
  void SetEnum(const engine::EnumInfo* enumeration);

  engine::Ref<engine::Dropdown> dropdown;
  engine::Ref<engine::RectTransform> content;  // the option list
  const engine::EnumInfo* type = nullptr;
  std::vector<engine::EnumEntry> values;
};

}  // namespace VelkorTools::Lanthe
