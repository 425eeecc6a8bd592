/*
 * Drives one tween per component from the settings made in the scene. Play stops the previous
 * tween, lets the subclass snap its property, and SetupTweener then asks the subclass for a new
 * tween and gives it ease and loops. The stored handle links one Play to the next, since it is
 * what the next call kills.
 */
#include "VarnetAnimations/VarnetAnimation.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace VarnetAnimations {

VarnetAnimation::VarnetAnimation() { SetFrameCallbacks(0); }

void VarnetAnimation::Describe(engine::TypeBuilder<VarnetAnimation>& type) {
  type.Name("VarnetAnimations.VarnetAnimation").Abstract();
  type.Field("playOnAwake", &VarnetAnimation::playOnAwake).Serialized();
  type.Field("duration", &VarnetAnimation::duration).Serialized();
  type.Field("ease", &VarnetAnimation::ease).Serialized();
  type.Field("curve", &VarnetAnimation::curve).Serialized();
  type.Field("loops", &VarnetAnimation::loops).Serialized();
  type.Field("loopType", &VarnetAnimation::loopType).Serialized();
  type.Field("preview", &VarnetAnimation::preview).Serialized();
  // Registered without the Serialized mark that the fields above carry, as is startTime.
  type.Field("previewing", &VarnetAnimation::previewing);
  type.Field("startTime", &VarnetAnimation::startTime);
  type.Method("PlayForward", &VarnetAnimation::PlayForward);
  type.Method("PlayBackwards", &VarnetAnimation::PlayBackwards);
}

void VarnetAnimation::Awake() {
  if (playOnAwake) Play(true);
}

engine::Tween VarnetAnimation::Play(bool forward) {
  // The order matters: a tween still running could overwrite the snapped value, and the new tween
  // starts from whatever value the property has when it is made.
  tweener.Kill(false);
  SetToStartValue(forward);
  SetupTweener(forward);
  return tweener;
}

void VarnetAnimation::SetupTweener(bool forward) {
  tweener = Varnet(forward);
  if (ease != engine::Ease::Unset) {
    tweener.SetEase(ease);
  } else if (curve.Length() > 0) {
    tweener.SetEase(curve);
  } else {
    // A curve without keys is 0 everywhere: the tween would sit at its start value. Linear instead.
    tweener.SetEase(engine::Ease::Linear);
  }
  tweener.SetLoops(loops, loopType);
}

void VarnetAnimation::ReportMissingTarget(const char* targetName) {
  // The flag is set per component and not reset here, so a lookup that fails on each Play logs one
  // error.
  if (m_reportedMissingTarget) return;
  m_reportedMissingTarget = true;
  engine::Log::Error("The tween component on " + GetSceneObject().Name() + " finds no " + targetName +
                         " on its object: it tweens nothing",
                     this);
}

}  // namespace VarnetAnimations
