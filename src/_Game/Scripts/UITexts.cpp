/*
 * Gives each asking owner a text label cloned from the pool's template and puts it at the owner's
 * point on screen. Show first gets a label, reused or newly made, because the remembered screen
 * point it projects with is stored in the label. Only when the projection succeeds is the label
 * claimed, given its text and activated.
 */
#include "_Game/Scripts/UITexts.h"

#include <memory>

#include "_Game/Scripts/OverlayPlacement.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ObjectCloner.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void UITexts::Describe(engine::TypeBuilder<UITexts>& type) { type.Name("UITexts").Base<Pool>().Abstract(); }

void UITexts::UIText::Activate(bool isActive) {
  Entity::Activate(isActive);
  engine::Text* text = tmp.Get();
  // The base call has run by now, so it happens even when the label has no text to switch.
  if (!text) return;
  // Shown labels are shown again every frame: asked here, a setting that stands costs no call.
  engine::SceneObject& object = text->GetSceneObject();
  if (object.ActiveSelf() != isActive) object.SetActive(isActive);
}

// Inline: asked by every owner every frame.
inline UITexts::UIText* UITexts::Get(engine::InstanceId id) {
  if (UIText* reused = Reusable<UIText>(id)) return reused;
  return Create();
}

UITexts::UIText* UITexts::Show(const engine::Vector3& position, const std::string& textValue, engine::InstanceId instanceID) {
  UIText* entry = Get(instanceID);
  if (!entry) return nullptr;
  const std::optional<engine::Vector3>& screenPoint = OverlayPlacement::ScreenPoint(position, entry->placement);
  // Leaves before Claim: a label just made for a hidden point stays in the pool unclaimed, neither
  // activated nor marked as called by this request.
  if (!screenPoint) return nullptr;
  if (engine::RectTransform* rect = entry->self.Get()) OverlayPlacement::PlaceAt(*rect, *screenPoint);
  Claim(*entry, instanceID);
  if (engine::Text* text = entry->tmp.Get()) {
    // Text::SetText drops a text equal to its own; asked here, the text that stands costs no call.
    if (text->GetText() != textValue) text->SetText(textValue);
  }
  entry->Activate(true);
  entry->called = true;
  return entry;
}

UITexts::UIText* UITexts::Create() {
  const engine::SceneObject* entryTemplate = Template();
  if (!entryTemplate) return nullptr;
  // Checked on the template before cloning, so a template without text leaves no stray clone
  // behind, and the clone's text can be used below without a null check.
  if (!entryTemplate->GetComponent<engine::Text>()) {
    ReportUnusableTemplate("text on its label template");
    return nullptr;
  }
  engine::SceneObject* clone = engine::ObjectCloner::Instantiate(*entryTemplate);
  auto entry = std::make_unique<UIText>();
  entry->self = engine::RectTransform::Of(&clone->GetTransform());
  entry->tmp = clone->GetComponent<engine::Text>();
  entry->tmp->SetText("");
  entry->background = clone->GetComponentInChildren<engine::Image>(true);
  entry->active = true;
  // Taken before the move, which leaves `entry` null once the pool owns the label.
  UIText* made = entry.get();
  Adopt(*clone, std::move(entry));
  return made;
}
