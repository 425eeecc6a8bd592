#pragma once
// The animated part of a menu: the rectangle that transitions move and scale and the canvas group they
// fade. Both default to the ones on the body's own object.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::Menus {

class Body : public engine::Component {
 public:
  Body();

  static void Describe(engine::TypeBuilder<Body>& type);

  engine::RectTransform* RectTransform() const;
  engine::CanvasGroup* CanvasGroup() const;

 protected:
  // A body needs a canvas group on its object; unset fields take the object's own rect and group.
  void Awake() override;

 private:
  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
};

}  // namespace VelkorTools::Menus
