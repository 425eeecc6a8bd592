#pragma once
// A world-space bar of life: a filled image tweened to the life ratio and coloured from full to half to
// empty, a number, a fade in and out through the DOFade on its object, and a turn toward the main camera
// after every frame. Owners bind SetLife in the editor.
#include "engine/camera/Camera.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VarnetAnimations {
class DOFade;
}  // namespace VarnetAnimations

namespace Qel {

class LifeBar : public engine::Component {
 public:
  LifeBar();

  static void Describe(engine::TypeBuilder<LifeBar>& type);

  // The camera the bar turns to, fetched again from the engine while missing.
  engine::Camera* MainCamera();
  // Tweens the fill to the ratio (clamped to [0, 1]), colours it at once and writes the value.
  void SetLife(int value, float ratio);
  // Fades (or sets) the bar in or out; never in while the inspector's display switch is off.
  engine::Tween Display(bool value, bool withAnim);

  // Parts and settings, for bars built in code.
  engine::Ref<engine::Image> m_fillBar;
  engine::Ref<engine::Text> m_text;
  engine::Color m_middleColor = engine::Color::Red();  // fill colour at half
  engine::Color m_endColor = engine::Color::Red();     // fill colour at zero
  float m_animDuration = 0.5f;                         // seconds of the fill tween
  engine::Ease m_animEase = engine::Ease::InOutSine;

 protected:
  void Awake() override;
  // Forward axis toward the main camera's position.
  void LateUpdate() override;

 private:
  // For the tuning inspector: fades every bar out, or in again.
  void Update_LifeBar_UI();

  engine::Ref<engine::Camera> m_mainCamera;
  engine::Ref<VarnetAnimations::DOFade> m_fade;
  engine::Color m_initialColor = engine::Color::White();  // fill colour at full, taken when it wakes
  bool m_lantheDisplayUI = true;
};

}  // namespace Qel
