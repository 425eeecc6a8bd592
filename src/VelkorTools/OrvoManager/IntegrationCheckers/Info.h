#pragma once
// Info: one "title: value" row of the integration checker's list, cloned from a template row. The rows
// of every template share one list.
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/Prototype.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace VelkorTools::OrvoManager::IntegrationCheckers {

class Info : public Core::DesignPatterns::Prototype<Info> {
 public:
  static void Describe(engine::TypeBuilder<Info>& type);

  // A new row at the end of the list: "_title:" (the title alone when empty) and the value.
  void AddInfo(const std::string& _title, const std::string& _value);
  // Returns every row, whichever template made it.
  void UncloneAll();

  static size_t RowCount() { return infos.size(); }
  static void ResetStaticStateForTests() { infos.clear(); }

  engine::Ref<engine::Text> titleText;
  engine::Ref<engine::Text> valueText;

 private:
  static inline std::vector<engine::Ref<Info>> infos;
};

}  // namespace VelkorTools::OrvoManager::IntegrationCheckers
