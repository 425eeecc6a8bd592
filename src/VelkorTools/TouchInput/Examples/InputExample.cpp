/*
 * Makes touch events visible. A press clones the template panel and files it under the finger's
 * id, each hold event refreshes its texts, and the release destroys it; the panels map is the
 * state these three share. Taps and swipes keep no state: one flashes a marker, the other writes a
 * log line.
 */
#include "VelkorTools/TouchInput/Examples/InputExample.h"

#include <cstdio>
#include <string>

#include "engine/core/Log.h"
#include "engine/data/ObjectCloner.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace VelkorTools::TouchInput {
namespace {

std::string TwoDecimals(float value) {
  // Room for any finite float: the largest has 39 digits before the point, and with sign, point,
  // two decimals and the ending zero that makes 44 characters.
  char text[48];
  std::snprintf(text, sizeof(text), "%.2f", value);
  return text;
}

}  // namespace

void InputExample::Describe(engine::TypeBuilder<InputExample>& type) {
  type.Name("VelkorTools.TouchInput.InputExample").Base<BaseTouchInput>();
  type.Field("inputPanel_stavel", &InputExample::inputPanel_stavel);
  type.Field("container", &InputExample::container);
  type.Field("tapdislay", &InputExample::tapdislay);
}

engine::Transform* InputExample::PanelOf(int32_t fingerId) const {
  const auto it = panels.find(fingerId);
  // Null stands both for a finger without an entry and for an entry whose panel no longer exists,
  // so callers need one check.
  return it == panels.end() ? nullptr : it->second.Get();
}

void InputExample::OnDown(const FingerTouch& finger) {
  // A canceled touch never came up: its panel goes before the new press gets one.
  RemovePanel(finger.id);
  const engine::Transform* stavel = inputPanel_stavel.Get();
  if (!stavel) return;
  engine::Transform* panel = engine::Instantiate(*stavel, container.Get());
  if (!panel) return;
  panels[finger.id] = panel;
  // Filled at once, so the panel does not show the template's own texts until the first hold
  // event.
  LogInputInfo(finger, *panel);
}

// A finger whose press got no panel, for example because no template was set, is ignored here.
void InputExample::OnHeld(const FingerTouch& finger) {
  if (const engine::Transform* panel = PanelOf(finger.id)) LogInputInfo(finger, *panel);
}

void InputExample::OnUp(const FingerTouch& finger) { RemovePanel(finger.id); }

void InputExample::OnTap(const FingerTouch&) {
  const engine::SceneObject* marker = tapdislay.Get();
  if (!marker) return;
  engine::SceneObject* shown = engine::Instantiate(*marker, &GetTransform());
  // The delayed destroy is the marker's whole cleanup. No reference is kept, so quick taps can
  // have several markers on screen together.
  if (shown) engine::Object::Destroy(shown, c_tapDisplaySeconds);
}

void InputExample::OnSwipe(const SwipeInfo& swipe) {
  engine::Log::Info(std::string("Swipe Detected! Direction : ") + SwipeInfo::DirectionName(swipe.direction) +
                    ", Angle : " + engine::ShortestText(swipe.angle) + ", Length : " + engine::ShortestText(swipe.length));
}

// Does nothing for an unknown finger, which lets OnDown call it before every press.
void InputExample::RemovePanel(int32_t fingerId) {
  const auto it = panels.find(fingerId);
  if (it == panels.end()) return;
  // Destroys the scene object that carries the transform, so the whole panel goes. The map entry
  // is erased even if the panel was already gone.
  if (engine::Transform* panel = it->second.Get()) engine::Object::Destroy(&panel->GetSceneObject());
  panels.erase(it);
}

void InputExample::LogInputInfo(const FingerTouch& finger, const engine::Transform& panel) {
  const std::string lines[] = {std::to_string(finger.id), finger.isOverUI ? "True" : "False",
                               TwoDecimals(finger.diff().Magnitude()), TwoDecimals(finger.holdDuration)};
  int line = 0;
  // The line number moves on only when a child has a text, so other children use up no value. With
  // an icon followed by two texts, the first text gets the id and the second the "True" or
  // "False". The limit of 4 matches the array, and further texts stay as they are.
  for (int i = 0; i < panel.ChildCount() && line < 4; ++i) {
    engine::Text* text = panel.GetChild(i)->GetSceneObject().GetComponent<engine::Text>();
    if (text) text->SetText(lines[line++]);
  }
}

}  // namespace VelkorTools::TouchInput
