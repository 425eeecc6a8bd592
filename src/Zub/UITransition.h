#pragma once
// The iris between levels: a full-screen cover image with a hole (a child graphic that cuts the cover)
// whose uniform scale decides how much of the game shows through: maxScale is open, 0 is closed. Both
// movements start from the hole's current scale, so an opening that interrupts a closing reverses it
// from where it stands. The cover takes touches from the start of a closing to the end of the next opening.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace Zub {

class UITransition : public engine::Component {
 public:
  using Callback = std::function<void()>;

  UITransition();

  static void Describe(engine::TypeBuilder<UITransition>& type);

  // Closes the iris; onComplete when it is closed. A running movement is dropped without its end.
  void DOTransitionIn(Callback onComplete);
  // Opens it; when open: onComplete, then the cover lets touches through, then the game's transition
  // menu hides (its default transition, blocking input meanwhile).
  void DOTransitionOut(Callback onComplete);
  // Closed (true) or open (false) at once; the raycast setting is left as it is.
  void Display(bool display);

  void SetCover(engine::Image* image);
  void SetHole(engine::Transform* hole);
  float MaxScale() const { return maxScale; }
  engine::Transform* Hole() const;
  engine::Image* Cover() const;
  float Duration() const { return duration; }

 private:
  void ScaleHoleTo(float scale, Callback onComplete);

  engine::Ref<engine::Image> m_image;    // the cover
  engine::Ref<engine::Transform> unmask;  // the hole, scaled uniformly
  float maxScale = 5.0f;                  // hole scale at which the screen is fully open
  float duration = 0.5f;                  // seconds of each closing or opening
  engine::Ease ease = engine::Ease::Linear;
  engine::Tween m_currentTween;
};

}  // namespace Zub
