/*
 * Shows a life value as a tweened, coloured fill with a number, and keeps the bar turned to the
 * camera. Awake has to run first: it finds or adds the fade that Display works through and records
 * the fill's starting colour, which SetLife blends from. Display and the inspector command share
 * one flag, so a request to show the bar counts only while that flag is on.
 */
#include "_Game/Scripts/LifeBar.h"

#include <algorithm>
#include <string>

#include "VarnetAnimations/DOFade.h"
#include "VelkorTools/Lanthe/Command.h"
#include "engine/camera/Camera.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Qel {

LifeBar::LifeBar() { SetFrameCallbacks(engine::c_callbackAfterUpdate); }

void LifeBar::Describe(engine::TypeBuilder<LifeBar>& type) {
  type.Name("Qel.LifeBar");
  type.Field("m_fillBar", &LifeBar::m_fillBar).Private().Serialized();
  type.Field("m_text", &LifeBar::m_text).Private().Serialized();
  type.Field("m_middleColor", &LifeBar::m_middleColor).Private().Serialized();
  type.Field("m_endColor", &LifeBar::m_endColor).Private().Serialized();
  type.Field("m_animDuration", &LifeBar::m_animDuration).Private().Serialized();
  type.Field("m_animEase", &LifeBar::m_animEase).Private().Serialized();
  type.Field("m_mainCamera", &LifeBar::m_mainCamera).Private().Serialized();
  type.Field("m_fade", &LifeBar::m_fade).Private().Serialized();
  type.Field("m_initialColor", &LifeBar::m_initialColor).Private();
  type.Field("m_lantheDisplayUI", &LifeBar::m_lantheDisplayUI).Private();
  type.Method("SetLife", &LifeBar::SetLife).Params({"value", "ratio"});
  type.Method("Update_LifeBar_UI", &LifeBar::Update_LifeBar_UI).Private().With(VelkorTools::Lanthe::Command::Text(""));
}

void LifeBar::Awake() {
  MainCamera();
  // The bar fades through a DOFade of its own object.
  m_fade = GetComponent<VarnetAnimations::DOFade>();
  if (!m_fade) m_fade = GetSceneObject().AddComponent<VarnetAnimations::DOFade>();
  m_lantheDisplayUI = true;
  // Has to be read before the first SetLife, which overwrites the fill's colour.
  if (const engine::Image* fill = m_fillBar.Get()) m_initialColor = fill->GetColor();
}

engine::Camera* LifeBar::MainCamera() {
  if (!m_mainCamera) m_mainCamera = engine::Camera::Main();
  return m_mainCamera.Get();
}

void LifeBar::SetLife(int value, float ratio) {
  if (engine::Image* fill = m_fillBar.Get()) {
    engine::UiTweens::FillAmount(*fill, std::clamp(ratio, 0.0f, 1.0f), m_animDuration).SetEase(m_animEase);
    // Two blends that meet at half life: 0.75 gives (1 - 0.75) * 2 = 0.5, midway from initial to
    // middle colour; 0.25 gives (0.5 - 0.25) * 2 = 0.5, midway from middle to end. At exactly 0.5
    // the first reaches 1, the pure middle colour, so the colour doesn't jump there.
    const engine::Color color =
        ratio >= 0.5f ? engine::Color::Lerp(m_initialColor, m_middleColor, std::clamp((1.0f - ratio) * 2.0f, 0.0f, 1.0f))
                      : engine::Color::Lerp(m_middleColor, m_endColor, std::clamp((0.5f - ratio) * 2.0f, 0.0f, 1.0f));
    fill->SetColor(color);
  }
  if (engine::Text* text = m_text.Get()) text->SetText(std::to_string(value));
}

engine::Tween LifeBar::Display(bool value, bool withAnim) {
  VarnetAnimations::DOFade* fade = m_fade.Get();
  // Without a fade nothing changes and the caller gets a default tween.
  if (!fade) return {};
  return fade->Display(value && m_lantheDisplayUI, withAnim);
}

void LifeBar::Update_LifeBar_UI() {
  // Flipped first, because Display masks its request with this flag and the old value would block
  // the fade-in.
  m_lantheDisplayUI = !m_lantheDisplayUI;
  Display(m_lantheDisplayUI, true);
}

void LifeBar::LateUpdate() {
  const engine::Camera* camera = MainCamera();
  if (!camera) return;
  GetTransform().LookAt(camera->GetTransform().Position());
}

}  // namespace Qel
