/*
 * Links one control of the inspector to a field of a live component, found by name through
 * reflection. Edits go from Edit through Write and Converted into the field, and Value reads the
 * field back. Watch and UnWatch form a pair that shares the saved layout in the p members, and
 * SetWatchLook switches the button between them. Tick, run by the frame callback the constructor
 * asks for, keeps the label current and removes the agent once its target is gone.
 */
#include "VelkorTools/Lanthe/Agent.h"

#include "VelkorTools/Lanthe/InspectorNumber.h"
#include "VelkorTools/Lanthe/LantheGUI.h"
#include "VelkorTools/Lanthe/MemberAccess.h"
#include "VelkorTools/Lanthe/Minion.h"
#include "VelkorTools/Lanthe/Settings.h"
#include "VelkorTools/Lanthe/SizeAnimation.h"
#include "engine/core/Log.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace VelkorTools::Lanthe {

Agent::Agent() { SetFrameCallbacks(engine::c_callbackUpdate); }

void Agent::Describe(engine::TypeBuilder<Agent>& type) {
  type.Name("VelkorTools.Lanthe.Agent");
  type.Field("self", &Agent::self);
  type.Field("sizeAnim", &Agent::sizeAnim);
  type.Field("watchButton", &Agent::watchButton);
  type.Field("watchButtonBack", &Agent::watchButtonBack);
  type.Field("watchButtonIcon", &Agent::watchButtonIcon);
  type.Field("noon", &Agent::noon);
  type.Field("manager", &Agent::manager);
  type.Field("target", &Agent::target).NonSerialized();
  type.Field("linked", &Agent::linked).NonSerialized();
  type.Field("field", &Agent::field).NonSerialized();
  type.Field("onEdit", &Agent::onEdit).NonSerialized();
  type.Method("Load", &Agent::Load);
  type.Method("Watch", &Agent::Watch);
  type.Method("UnWatch", &Agent::UnWatch);
  type.Method("Tick", &Agent::Tick);
}

// The target is tested first because the lookup needs an object; null comes back without a target,
// and callers check for it.
const engine::FieldInfo* Agent::Field() const { return target ? FindMemberField(*target, field) : nullptr; }

LantheGUI* Agent::Window() const { return manager ? manager->manager.Get() : nullptr; }

void Agent::SetLabel(const std::string& text) const {
  // Tick comes here each frame, so the text is set only when it has changed.
  if (noon && noon->GetText() != text) noon->SetText(text);
}

void Agent::Load() {
  // The button is shown only while there is a target to watch. Old listeners are removed first, so
  // that loading again doesn't make one click call Watch twice.
  if (engine::Button* button = watchButton.Get()) {
    button->GetSceneObject().SetActive(Valid());
    button->OnClick().RemoveAllListeners();
    button->OnClick().AddListener([this] { Watch(); }, this);
  }
  SetLabel(field);
}

// Replaces the click action along with the look, so the same button alternates between Watch and
// UnWatch. A second Watch in a row would save the watched layout over the original one. The action
// changes even when no settings are found; only colour and icon are then left alone.
void Agent::SetWatchLook(bool watching) {
  const LantheGUI* window = Window();
  const Settings* settings = window ? window->settings.Get() : nullptr;
  if (watchButton) {
    watchButton->OnClick().RemoveAllListeners();
    if (watching) {
      watchButton->OnClick().AddListener([this] { UnWatch(); }, this);
    } else {
      watchButton->OnClick().AddListener([this] { Watch(); }, this);
    }
  }
  if (!settings) return;
  if (watchButtonBack) watchButtonBack->SetColor(watching ? settings->back : settings->forward);
  if (watchButtonIcon) watchButtonIcon->SetSprite(watching ? settings->close : settings->focus);
}

void Agent::Watch() {
  LantheGUI* window = Window();
  if (!window || !self) return;
  window->Focus(self.Get());
  SetWatchLook(true);
  engine::RectTransform& rect = *self;
  // The layout is saved before the first change below, since UnWatch has nothing else to restore
  // it from.
  pAnchorMin = rect.AnchorMin();
  pAnchorMax = rect.AnchorMax();
  pOffsetMin = rect.OffsetMin();
  pOffsetMax = rect.OffsetMax();
  pPivot = rect.Pivot();
  pSize = rect.SizeDelta();
  // Lays the agent along the parent's bottom edge: full width less 25 on each side, raised by 25
  // and 200 high. With the pivot at the bottom, the height set last grows upward from the raised
  // edge.
  rect.SetPivot({0.5f, 0.0f});
  rect.SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
  rect.SetOffsetMin({25.0f, 0.0f});
  rect.SetOffsetMax({-25.0f, 0.0f});
  engine::Vector3 local = rect.LocalPosition();
  local.y += 25.0f;
  rect.SetLocalPosition(local);
  rect.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, 200.0f);
}

// Belongs after a Watch, whose saved layout it puts back and then clears. Focus and button are
// reset even when the agent has no rectangle.
void Agent::UnWatch() {
  LantheGUI* window = Window();
  if (window) window->UnFocus();
  SetWatchLook(false);
  if (!self) return;
  engine::RectTransform& rect = *self;
  rect.SetAnchors(pAnchorMin, pAnchorMax);
  rect.SetOffsetMin(pOffsetMin);
  rect.SetOffsetMax(pOffsetMax);
  rect.SetPivot(pPivot);
  rect.SetSizeDelta(pSize);
  pAnchorMin = pAnchorMax = pOffsetMin = pOffsetMax = pPivot = pSize = engine::Vector2();
}

std::optional<engine::Value> Agent::Converted(const engine::FieldInfo& info, const engine::Value& newValue) const {
  const engine::ValueKind kind = info.Kind();
  const bool integerField = kind == engine::ValueKind::Int32 || kind == engine::ValueKind::Int64;
  const bool real = newValue.Kind() == engine::ValueKind::Float || newValue.Kind() == engine::ValueKind::Double;
  if (integerField && real) {
    const double number = newValue.Kind() == engine::ValueKind::Float ? newValue.AsFloat() : newValue.AsDouble();
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. An Int64 field takes the same
    // 32-bit route, so a real 3000000000 is refused there too.
    const std::optional<int32_t> rounded = RoundToInt32(number);
    if (!rounded) {
      engine::Log::Warning("Lanthe: " + newValue.ToString() + " is beyond the range of the integer " + field, this);
      return std::nullopt;
    }
    return kind == engine::ValueKind::Int32 ? engine::Value(*rounded) : engine::Value(static_cast<int64_t>(*rounded));
  }
  // Other combinations pass unchanged; whether they fit is decided by SetMemberValue in Write.
  return newValue;
}

void Agent::Write(const engine::Value& newValue) {
  if (!Valid()) return;
  const engine::FieldInfo* info = Field();
  if (!info) return;
  const std::optional<engine::Value> converted = Converted(*info, newValue);
  if (!converted) return;
  if (!SetMemberValue(*target, *info, *converted)) {
    engine::Log::Warning("Lanthe: " + converted->ToString() + " doesn't fit the field " + field, this);
    return;
  }
  if (!(*converted == value)) {
    if (sizeAnim) sizeAnim->Play(true);
    value = *converted;
  }
}

// The value is stored first because Write returns at once without a target, and the stored value
// is then what Value gives. onEdit is raised whether or not a field took the value, so linked
// agents report their edits too.
void Agent::Edit(const engine::Value& newValue) {
  value = newValue;
  Write(newValue);
  onEdit.Invoke();
}

engine::Value Agent::Value() const {
  // A field that can't be found falls back to the stored value, just as a missing target does.
  if (const engine::FieldInfo* info = Valid() ? Field() : nullptr) return GetMemberValue(*target, *info);
  return value;
}

void Agent::Tick() {
  if (Valid()) {
    SetLabel(field);
    return;
  }
  // A linked agent never needs a target, so its absence is no reason to remove it. For others it
  // means the target is gone, and the window destroys the agent; nothing here may touch the agent
  // after that call.
  if (linked) return;
  if (LantheGUI* window = Window()) window->Destroy(this);
}

}  // namespace VelkorTools::Lanthe
