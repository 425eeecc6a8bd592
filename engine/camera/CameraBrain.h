#pragma once
// The camera brain sits on the rendering camera's object and drives it from the virtual cameras: each
// step it picks the live virtual camera of highest priority (a tie goes to the most recently activated),
// and when that changes it blends from the camera it showed before, even when that one was deactivated in
// the same frame (a blend in progress is frozen and blended from). The blend is the custom one for the
// pair of cameras when there is one, else the default. The blend in progress can be read and rewritten,
// and its end is raised as an event. While no virtual camera is live the camera keeps its last pose.
#include <optional>
#include <vector>

#include "engine/camera/CameraBlend.h"
#include "engine/camera/CameraLens.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {

class VirtualCamera;
template <class T>
class TypeBuilder;

class CameraBrain : public Component {
 public:
  CameraBrain();

  // Blends.
  const CameraBlendDefinition& DefaultBlend() const { return m_defaultBlend; }
  void SetDefaultBlend(const CameraBlendDefinition& blend) { m_defaultBlend = blend; }
  const std::vector<CameraBlendRule>& CustomBlends() const { return m_customBlends; }
  void SetCustomBlends(const std::vector<CameraBlendRule>& rules) { m_customBlends = rules; }
  // The blend for going from one camera to another: the most specific matching rule (both names, then
  // only the incoming one, then only the outgoing one, then neither), else the default.
  CameraBlendDefinition BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const;
  // Blends on the unscaled clock instead of the game clock.
  bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

  // State.
  // The camera shown (or blended to); it stays this one while no camera is live.
  VirtualCamera* ActiveVirtualCamera() const { return m_active.Get(); }
  bool IsBlending() const { return m_blend.has_value(); }
  // The blend in progress, or null; its time in blend and duration may be rewritten.
  CameraBlend* ActiveBlend() { return m_blend ? &*m_blend : nullptr; }
  const CameraBlend* ActiveBlend() const { return m_blend ? &*m_blend : nullptr; }
  // The pose given to the camera at the last step.
  const CameraPose& OutputPose() const { return m_output; }

  // Raised when the shown camera changes: (incoming, outgoing); outgoing is null at the first one.
  Event<VirtualCamera*, VirtualCamera*>& CameraActivated() { return m_cameraActivated; }
  // Raised when a blend reaches its end, with the camera blended to.
  Event<VirtualCamera*>& BlendFinished() { return m_blendFinished; }

  // One step of delta seconds; the loop's camera phase calls it.
  void Step(float delta);

  static void Describe(TypeBuilder<CameraBrain>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SwitchTo(VirtualCamera& incoming);
  CameraPose BlendedPose() const;
  void Apply(const CameraPose& pose);

  CameraBlendDefinition m_defaultBlend;
  std::vector<CameraBlendRule> m_customBlends;
  bool m_ignoreTimeScale = false;

  Ref<VirtualCamera> m_active;
  std::optional<CameraBlend> m_blend;
  CameraPose m_output;
  bool m_hasOutput = false;  // a pose was given at least once
  Event<VirtualCamera*, VirtualCamera*> m_cameraActivated;
  Event<VirtualCamera*> m_blendFinished;
};

}  // namespace engine
