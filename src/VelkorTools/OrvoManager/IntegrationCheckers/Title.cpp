/*
 * Makes section titles by cloning the template. Each clone is recorded in the list of the object
 * that made it, so UncloneAll must be called on that same template.
 */
#include "VelkorTools/OrvoManager/IntegrationCheckers/Title.h"

namespace VelkorTools::OrvoManager::IntegrationCheckers {

void Title::Describe(engine::TypeBuilder<Title>& type) {
  type.Name("VelkorTools.OrvoManager.IntegrationCheckers.Title");
  type.Field("titleText", &Title::titleText);
}

void Title::AddTitle(const std::string& _title) {
  Title* title = Clone();
  if (!title) return;
  // Recorded before the text is set, so a clone without a text component is still handed back
  // later.
  titles.emplace_back(title);
  if (engine::Text* text = title->titleText.Get()) text->SetText("-- " + _title + " --");
  title->GetTransform().SetAsLastSibling();
}

void Title::UncloneAll() {
  for (const engine::Ref<Title>& title : titles) {
    if (title) title->Unclone();
  }
  titles.clear();
}

}  // namespace VelkorTools::OrvoManager::IntegrationCheckers
