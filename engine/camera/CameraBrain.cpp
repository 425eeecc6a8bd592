/*
 * Picks the virtual camera to show and writes its pose, or a mix of two poses, to the object's
 * transform and camera. Step drives this: it switches camera or advances the blend, drops a blend
 * that has ended, then applies one pose. Apply also keeps that pose in m_output, from which a
 * later switch can start when the old camera is gone. While enabled, the brain is listed with the
 * camera service, whose camera phase calls Step.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/Camera.h"
#include "engine/camera/CameraService.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

namespace {

// How closely a rule fits a pair: -1 not at all, else higher for more specific rules.
int RuleFit(const CameraBlendRule& rule, const std::string& from, const std::string& to) {
  const bool fromFits = rule.from.empty() || rule.from == from;
  const bool toFits = rule.to.empty() || rule.to == to;
  if (!fromFits || !toFits) return -1;
  // The incoming name counts 2 and the outgoing 1, so the scores are 3, 2, 1 and 0, and a rule
  // naming only the incoming camera beats one naming only the outgoing.
  return (rule.to.empty() ? 0 : 2) + (rule.from.empty() ? 0 : 1);
}

}  // namespace

CameraBrain::CameraBrain() { SetFrameCallbacks(0); }

CameraBlendDefinition CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera* to) const {
  const std::string fromName = from ? from->Name() : std::string();
  const std::string toName = to ? to->Name() : std::string();
  const CameraBlendRule* best = nullptr;
  int bestFit = -1;
  for (const CameraBlendRule& rule : m_customBlends) {
    const int fit = RuleFit(rule, fromName, toName);
    // Strictly greater, so the first of equally specific rules wins. Starting from -1 lets a rule
    // with two empty names, which scores 0, still beat the default.
    if (fit > bestFit) {
      best = &rule;
      bestFit = fit;
    }
  }
  return best ? best->blend : m_defaultBlend;
}

void CameraBrain::Step(float delta) {
  VirtualCamera* const chosen = CameraService::Current().HighestPriorityLive();
  if (chosen && chosen != m_active.Get()) {
    // The step that switches adds no delta, so a new blend begins at time 0.
    SwitchTo(*chosen);
  } else if (m_blend) {
    m_blend->timeInBlend += delta;
  }
  if (m_blend && !m_blend->to) m_blend.reset();  // the camera blended to is gone
  if (m_blend && m_blend->IsComplete()) {
    VirtualCamera* const finished = m_blend->to.Get();
    // Cleared before the event, so a handler finds IsBlending false. The camera is read first
    // because the reset destroys the blend that refers to it.
    m_blend.reset();
    Engine::Guard(this, [this, finished] { m_blendFinished.Invoke(finished); });
  }
  if (m_blend) {
    Apply(BlendedPose());
  } else if (VirtualCamera* active = m_active.Get()) {
    Apply(active->Pose());
  }
}

void CameraBrain::SwitchTo(VirtualCamera& incoming) {
  VirtualCamera* const outgoing = m_active.Get();
  const CameraBlendDefinition definition = BlendBetween(outgoing, &incoming);
  // The very first camera has no earlier pose to start from, so it is shown at once.
  const bool canBlend = outgoing || m_hasOutput;
  if (canBlend && !definition.IsCut()) {
    CameraBlend blend;
    // From a blend in progress, or a camera that is gone, the pose shown now is the starting point.
    if (outgoing && !m_blend) blend.from = Ref<VirtualCamera>(outgoing);
    // BlendedPose reads m_blend, so this has to come before the new blend replaces it.
    blend.fromPose = m_blend ? BlendedPose() : (outgoing ? outgoing->Pose() : m_output);
    blend.to = Ref<VirtualCamera>(&incoming);
    blend.style = definition.style;
    blend.curve = definition.curve;
    blend.duration = definition.time;
    m_blend = blend;
  } else {
    m_blend.reset();
  }
  m_active = Ref<VirtualCamera>(&incoming);
  Engine::Guard(this, [this, &incoming, outgoing] { m_cameraActivated.Invoke(&incoming, outgoing); });
}

CameraPose CameraBrain::BlendedPose() const {
  const CameraBlend& blend = *m_blend;
  const VirtualCamera* from = blend.from.Get();
  const VirtualCamera* to = blend.to.Get();
  // An outgoing camera that still exists is read anew each step, so its motion carries on through
  // the blend.
  const CameraPose fromPose = from ? from->Pose() : blend.fromPose;
  const CameraPose toPose = to ? to->Pose() : fromPose;
  return CameraPose::Lerp(fromPose, toPose, blend.Weight());
}

void CameraBrain::Apply(const CameraPose& pose) {
  m_output = pose;
  m_hasOutput = true;
  GetTransform().SetPositionAndRotation(pose.position, pose.rotation);
  if (Camera* camera = GetComponent<Camera>()) {
    camera->SetFieldOfView(pose.lens.fieldOfView);
    camera->SetOrthographicSize(pose.lens.orthographicSize);
    camera->SetNearClipPlane(pose.lens.nearClipPlane);
    camera->SetFarClipPlane(pose.lens.farClipPlane);
  }
}

void CameraBrain::OnEnable() { CameraService::Current().AddBrain(*this); }

void CameraBrain::OnDisable() {
  if (CameraService* service = CameraService::Find()) service->RemoveBrain(*this);
}

void CameraBrain::Describe(TypeBuilder<CameraBrain>& type) {
  type.Name("engine.CameraBrain");
  type.Field("m_defaultBlend", &CameraBrain::m_defaultBlend).Private().Serialized();
  type.Field("m_customBlends", &CameraBrain::m_customBlends).Private().Serialized();
  type.Field("m_ignoreTimeScale", &CameraBrain::m_ignoreTimeScale).Private().Serialized();
}

}  // namespace engine
