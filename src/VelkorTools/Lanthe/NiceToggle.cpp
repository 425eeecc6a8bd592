/*
 * Drives a sliding switch by keeping target values apart from the shown ones. Refresh turns the
 * state into target colours and a target knob position; Update then eases the shown values toward
 * them, while Teleport jumps there. Teleport uses the targets as they stand, so a new state needs
 * Refresh first, as Initialize does.
 */
#include "VelkorTools/Lanthe/NiceToggle.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void NiceToggle::StateSettings::Describe(engine::TypeBuilder<StateSettings>& type) {
  type.Name("NiceToggle+StateSettings");
  type.Field("text", &StateSettings::text);
  type.Field("textColor", &StateSettings::textColor);
  type.Field("backColor", &StateSettings::backColor);
}

NiceToggle::NiceToggle() { SetFrameCallbacks(engine::c_callbackUpdate); }

void NiceToggle::Describe(engine::TypeBuilder<NiceToggle>& type) {
  type.Name("NiceToggle");
  type.Field("centerImage", &NiceToggle::centerImage);
  type.Field("centerRT", &NiceToggle::centerRT);
  type.Field("backImage", &NiceToggle::backImage);
  type.Field("backRT", &NiceToggle::backRT);
  type.Field("text", &NiceToggle::text);
  type.Field("trueSet", &NiceToggle::trueSet);
  type.Field("falseSet", &NiceToggle::falseSet);
  type.Field("offset", &NiceToggle::offset);
  type.Field("value", &NiceToggle::value);
  type.Field("backColor", &NiceToggle::backColor).NonSerialized();
  type.Field("textColor", &NiceToggle::textColor).NonSerialized();
  type.Field("position", &NiceToggle::position).NonSerialized();
  type.Field("p", &NiceToggle::p).NonSerialized();
  type.Method("Initialize", &NiceToggle::Initialize).Params({"value"});
  type.Method("Refresh", &NiceToggle::Refresh);
  type.Method("Teleport", &NiceToggle::Teleport);
  type.Method("Press", &NiceToggle::Press);
}

void NiceToggle::Initialize(bool newValue) {
  value = newValue;
  Refresh();
  Teleport();
}

float NiceToggle::TargetPosition() const {
  const float knob = centerRT ? centerRT->Size().x : 0.0f;
  const float track = backRT ? backRT->Size().x : 0.0f;
  // The two ends mirror each other around the track's centre. With a track of 100, a knob of 30
  // and an offset of 20, on gives 20 + 50 - 15 = 55 and off gives -55. A missing rectangle counts
  // as width 0.
  return value ? offset + track / 2.0f - knob / 2.0f : knob / 2.0f - track / 2.0f - offset;
}

void NiceToggle::Refresh() {
  const StateSettings& look = value ? trueSet : falseSet;
  if (engine::Text* caption = text.Get()) {
    caption->SetText(look.text);
    // The caption sits on the side the knob has left: the knob goes right when on, so the text
    // goes left.
    caption->SetAlignment(value ? engine::TextAnchor::MiddleLeft : engine::TextAnchor::MiddleRight);
  }
  textColor = look.textColor;
  backColor = look.backColor;
  position = TargetPosition();
}

void NiceToggle::SetKnobX(float x) {
  if (!centerRT) return;
  engine::Vector3 local = centerRT->LocalPosition();
  local.x = x;
  centerRT->SetLocalPosition(local);
}

void NiceToggle::Teleport() {
  if (backImage) backImage->SetColor(backColor);
  if (text) text->SetColor(textColor);
  // The eased position settles too, so the knob does not glide back from where it was.
  p = position;
  SetKnobX(position);
}

void NiceToggle::Press() {
  value = !value;
  // Raised before Refresh, so if the handler sets the value back, the switch shows the state the
  // handler chose.
  if (pressed) pressed(value);
  Refresh();
}

void NiceToggle::Update() {
  const float dt = engine::Time::DeltaTime();
  if (backImage) backImage->SetColor(engine::Color::Lerp(backImage->GetColor(), backColor, dt * 5.0f));
  if (text) text->SetColor(engine::Color::Lerp(text->GetColor(), textColor, dt * 5.0f));
  // Each frame covers a share of the distance that remains: at 0.02 seconds a frame, the knob
  // moves 20% of it and the colours 10%.
  p = engine::Mathf::Lerp(p, position, dt * 10.0f);
  // Worked out again each frame, so the knob follows a change in the track's or knob's width
  // without a new Refresh.
  position = TargetPosition();
  SetKnobX(p);
}
