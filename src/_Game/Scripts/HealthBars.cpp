#include "_Game/Scripts/HealthBars.h"

#include <memory>
#include <string>

#include "_Game/Scripts/OverlayPlacement.h"
#include "_Game/Scripts/Progression.h"
#include "engine/core/SceneObject.h"
#include "engine/data/ObjectCloner.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

engine::Ref<HealthBars> HealthBars::INSTANCE;

void HealthBars::Describe(engine::TypeBuilder<HealthBars>& type) {
  type.Name("HealthBars").Base<Pool>();
}

void HealthBars::Awake() { INSTANCE = this; }

void HealthBars::HealthBar::Activate(bool isActive) {
  Entity::Activate(isActive);
  if (Progression* bar = progression.Get()) ShowObject(*bar, isActive);
}

// Shown bars are shown again every frame: asked here, a setting that stands costs no call.
inline void HealthBars::HealthBar::ShowObject(Progression& bar, bool isActive) {
  engine::SceneObject& object = bar.GetSceneObject();
  if (object.ActiveSelf() != isActive) object.SetActive(isActive);
}

// Inline: asked by every owner every frame, and nearly always answered by the owner's lookup.
inline HealthBars::HealthBar* HealthBars::Get(engine::InstanceId id, Pool::Lookup* lookup) {
  // The pool is final, so it keeps the base class's search, which a lookup answers for.
  if (HealthBar* reused = Reusable<HealthBar>(id, lookup)) return reused;
  return Create();
}

HealthBars::HealthBar* HealthBars::Show(const engine::Vector3& position, float current, float max, engine::InstanceId instanceID,
                                        const std::string* text, OwnerMemo* memo) {
  HealthBar* entry = Get(instanceID, memo ? &memo->lookup : nullptr);
  if (!entry) return nullptr;
  const std::optional<engine::Vector3>& screenPoint =
      OverlayPlacement::ScreenPoint(position, memo ? memo->placement : entry->placement);
  if (!screenPoint) return nullptr;
  Progression* bar = entry->progression.Get();
  if (!bar) return nullptr;
  if (engine::Text* label = bar->Text()) {
    if (text) {
      // Text::SetText drops a text equal to its own; asked here, the text that stands costs no call.
      if (label->GetText() != *text) label->SetText(*text);
    } else {
      label->SetText(OverlayPlacement::WholeNumber(current));
    }
  }
  // The name follows the owner: it only changes when another owner takes the bar.
  if (entry->Id() != instanceID) OverlayPlacement::Rename(bar->GetSceneObject(), "HB_", instanceID);
  Claim(*entry, instanceID);
  engine::RectTransform* self = bar->Self();
  OverlayPlacement::PlaceAt(self ? static_cast<engine::Transform&>(*self) : bar->GetTransform(), *screenPoint);
  // A maximum of 0 or less has no ratio: an empty bar rather than NaN.
  bar->Set(max > 0.0f ? current / max : 0.0f, false);
  // As Activate(true), on the bar already at hand (as the lines above, across the same calls).
  entry->Entity::Activate(true);
  entry->ShowObject(*bar, true);
  entry->called = true;
  return entry;
}

HealthBars::HealthBar* HealthBars::Create() {
  const engine::SceneObject* entryTemplate = Template();
  if (!entryTemplate) return nullptr;
  if (!entryTemplate->GetComponent<Progression>()) {
    ReportUnusableTemplate("Progression on its bar template");
    return nullptr;
  }
  engine::SceneObject* clone = engine::ObjectCloner::Instantiate(*entryTemplate);
  auto entry = std::make_unique<HealthBar>();
  entry->progression = clone->GetComponent<Progression>();
  entry->active = true;
  HealthBar* made = entry.get();
  Adopt(*clone, std::move(entry));
  made->progression->Set(1.0f, true);
  return made;
}
