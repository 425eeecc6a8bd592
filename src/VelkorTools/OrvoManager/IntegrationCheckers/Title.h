#pragma once
// Title: a section title of the integration checker's list, cloned from a template row. Each template
// keeps the titles made from it.
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/Prototype.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace VelkorTools::OrvoManager::IntegrationCheckers {

class Title : public Core::DesignPatterns::Prototype<Title> {
 public:
  static void Describe(engine::TypeBuilder<Title>& type);

  // A new title "-- _title --" at the end of the list.
  void AddTitle(const std::string& _title);
  // Returns every title made from this template.
  void UncloneAll();

  engine::Ref<engine::Text> titleText;

 private:
  std::vector<engine::Ref<Title>> titles;
};

}  // namespace VelkorTools::OrvoManager::IntegrationCheckers
