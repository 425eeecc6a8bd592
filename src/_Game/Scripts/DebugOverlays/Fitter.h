#pragma once
// Keeps a user-interface rectangle as tall as its visible children put together, every frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class Fitter : public engine::Component {
 public:
  static void Describe(engine::TypeBuilder<Fitter>& type);

  engine::Ref<engine::RectTransform> self;  // the rectangle it resizes

 protected:
  void Update() override;
};
