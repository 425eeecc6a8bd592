#pragma once
// The touch demo screen: a panel per finger that shows its id, whether it is over the interface, how far
// it moved and how long it is held; a marker flashed at each tap; a log line per swipe.
#include <cstdint>
#include <map>

#include "VelkorTools/TouchInput/BaseTouchInput.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace VelkorTools::TouchInput {

class InputExample : public BaseTouchInput {
 public:
  static constexpr float c_tapDisplaySeconds = 0.1f;

  static void Describe(engine::TypeBuilder<InputExample>& type);

  // Fills the panel's first four text children: id, over the interface, distance moved, seconds held.
  static void LogInputInfo(const FingerTouch& finger, const engine::Transform& panel);
  // The panel shown for a finger, or null.
  engine::Transform* PanelOf(int32_t fingerId) const;

  engine::Ref<engine::Transform> inputPanel_stavel;  // template of a finger's panel (four text children)
  engine::Ref<engine::Transform> container;          // where the panels go
  engine::Ref<engine::SceneObject> tapdislay;        // template flashed at a tap

 protected:
  void OnDown(const FingerTouch& finger) override;
  void OnHeld(const FingerTouch& finger) override;
  void OnUp(const FingerTouch& finger) override;
  void OnTap(const FingerTouch& finger) override;
  void OnSwipe(const SwipeInfo& swipe) override;

 private:
  void RemovePanel(int32_t fingerId);

  std::map<int32_t, engine::Ref<engine::Transform>> panels;  // by finger id
};

}  // namespace VelkorTools::TouchInput
