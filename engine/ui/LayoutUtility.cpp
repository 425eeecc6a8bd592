/*
 * Answers size queries by asking the active layout inputs on the object anew, with nothing cached
 * here. One reader serves all six sizes through a member pointer to the getter; axis 0 picks the
 * width getter, any other value the height one. Inputs that compute in the layout passes must have
 * done so before they are read.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {
namespace {

using Property = float (LayoutInput::*)() const;

float ReadProperty(const RectTransform& rect, Property property) {
  float value = 0.0f;
  int bestPriority = -1000000;
  for (Component* c : rect.GetSceneObject().Components()) {
    UiBehaviour* ui = UiBehaviour::From(c);
    LayoutInput* input = ui ? ui->AsLayoutInput() : nullptr;
    if (!input || !ui->IsActiveAndEnabled()) continue;
    const float v = (input->*property)();
    // Skipped before priorities are compared, so a high-priority input with no opinion doesn't
    // hide a lower one: -1 at priority 1 and 80 at priority 0 give 80.
    if (v < 0.0f) continue;
    const int priority = input->LayoutPriority();
    if (priority > bestPriority) {
      // A higher priority replaces even a larger value found earlier.
      value = v;
      bestPriority = priority;
    } else if (priority == bestPriority && v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
  return ReadProperty(rect, axis == 0 ? &LayoutInput::MinWidth : &LayoutInput::MinHeight);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
  const float min = GetMinSize(rect, axis);
  const float preferred = ReadProperty(rect, axis == 0 ? &LayoutInput::PreferredWidth : &LayoutInput::PreferredHeight);
  return preferred > min ? preferred : min;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
  return ReadProperty(rect, axis == 0 ? &LayoutInput::FlexibleWidth : &LayoutInput::FlexibleHeight);
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (Component* c : rect.GetSceneObject().Components()) {
    UiBehaviour* ui = UiBehaviour::From(c);
    LayoutInput* input = ui ? ui->AsLayoutInput() : nullptr;
    if (input && ui->IsActiveAndEnabled() && input->IgnoreLayout()) return true;
  }
  return false;
}

}  // namespace engine
