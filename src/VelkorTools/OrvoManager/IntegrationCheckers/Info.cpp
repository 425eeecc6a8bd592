/*
 * Builds value rows by cloning the template the call is made on, and records each clone in one
 * static list shared by all Info objects. Any template can therefore hand back the rows of the
 * others.
 */
#include "VelkorTools/OrvoManager/IntegrationCheckers/Info.h"

namespace VelkorTools::OrvoManager::IntegrationCheckers {

void Info::Describe(engine::TypeBuilder<Info>& type) {
  type.Name("VelkorTools.OrvoManager.IntegrationCheckers.Info");
  type.Field("titleText", &Info::titleText);
  type.Field("valueText", &Info::valueText);
}

void Info::AddInfo(const std::string& _title, const std::string& _value) {
  Info* info = Clone();
  if (!info) return;
  infos.emplace_back(info);
  // "State" is shown as "State:", while an empty title stays empty and gets no lone colon.
  if (engine::Text* text = info->titleText.Get()) text->SetText(_title.empty() ? _title : _title + ":");
  if (engine::Text* text = info->valueText.Get()) text->SetText(_value);
  info->GetTransform().SetAsLastSibling();
}

void Info::UncloneAll() {
  for (const engine::Ref<Info>& info : infos) {
    if (info) info->Unclone();
  }
  infos.clear();
}

}  // namespace VelkorTools::OrvoManager::IntegrationCheckers
