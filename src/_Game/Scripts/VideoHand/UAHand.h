#pragma once
// The video hand: a hand cursor with a press circle that follows the finger over the screen, so that
// recordings of play show where the player touches. It drives the mobile poller (one tick a frame). While
// the finger is held the cursor sits on it and the circle stays nearly transparent; after the release the
// circle fades in over `duration` and the cursor keeps gliding toward the last finger position. A
// developer switches it on and off and changes its look from the tuning inspector.
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

class UAHand : public engine::Component {
 public:
  // One selectable look of the hand.
  struct Asset {
    static void Describe(engine::TypeBuilder<Asset>& type);
    std::string sprite;      // the hand's sprite (resource name)
    engine::Vector2 offset;  // local position of the hand image
  };

  // Tuning commands.
  void Activate();
  void Deactivate();
  // The next look of `assets`, back to the first past the last.
  void Change();

  static void Describe(engine::TypeBuilder<UAHand>& type);

  engine::Ref<engine::RectTransform> self;      // the cursor's root, moved with the finger
  engine::Ref<engine::RectTransform> pivot;     // the animated part, written every frame
  engine::Ref<engine::RectTransform> imageRT;   // the hand image's rect
  engine::Ref<engine::RectTransform> circleRT;  // the press circle's rect
  engine::Ref<engine::Image> circleImage;
  engine::Ref<engine::Image> image;
  float lerp = 10.0f;         // follow rate toward the finger, per second
  float size = 10.0f;         // scale of the pivot (tuning range 0 to 20)
  float circleSize = 2.0f;    // scale of the circle relative to the pivot (tuning range 0 to 20)
  float angle = 45.0f;        // degrees about the screen axis (tuning range -180 to 180)
  bool active = true;         // the cursor follows the finger
  std::vector<Asset> assets;  // the selectable looks
  float duration = 1.0f;      // seconds: the press animation
  engine::AnimationCurve rotationCurve, positionCurve, sizeCurve;  // authored; no step applies them
  engine::Vector3 pivotPosition, pivotRotation, pivotSize;         // the pivot's values this frame
  float timer = 0.0f;          // seconds left in the press animation
  float circleOpacity = 0.0f;
  bool descending = false;     // the press animation runs
  int index = 0;               // the selected entry of `assets`

 protected:
  void Start() override;
  void Update() override;

 private:
  // Shows the pivot, puts the cursor on the finger and restarts the press animation.
  void Begin();
  void RunPressAnimation(float realDelta);
  void FollowFinger(float realDelta);
  void ShowSelectedLook();
  void ApplyPivot();
  // Turns, places and scales the pivot, or poses it again with the values it holds when that is what the sets
  // would store.
  void PosePivot(engine::RectTransform& root);
  bool PivotPoseRepeats(const engine::RectTransform& root, const engine::Quaternion& turn) const;
  // The pivot's turn for pivotRotation, made again only when the angles change.
  const engine::Quaternion& PivotTurn();
  static void SetAlpha(engine::Image* target, float alpha);

  // The last position the poller reported with a finger down or just released; the cursor glides toward
  // it, never toward the poller's zero when no finger is down.
  engine::Vector2 m_lastFingerPosition;
  bool m_hasFingerPosition = false;
  engine::Vector3 m_turnAngles;  // the angles m_turn was made from
  engine::Quaternion m_turn;
  bool m_turnKnown = false;
  // The values the pivot was last turned, placed and scaled to, and its pose version after the last frame's
  // pose.
  struct PivotPose {
    bool known = false;
    uint64_t poseVersion = 0;
    engine::Quaternion turn;
    engine::Vector3 position;
    engine::Vector3 size;
  };
  PivotPose m_pivotPose;
};
