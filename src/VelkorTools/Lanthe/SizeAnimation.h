#pragma once
// Plays a scale animation on its object from per-axis curves, from its own settings or from a preset.
// The inspector's agents pulse with it when an edit was converted; the health bars carry one.
#include <string>
#include <vector>

#include "VelkorTools/Lanthe/SizeAnimationPreset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class SizeAnimation : public engine::Component {
 public:
  using Curve = SizeAnimationCurve;

  SizeAnimation();
  static void Describe(engine::TypeBuilder<SizeAnimation>& type);

  // Starts or resumes (reloading `current` when set); from the start when `restart`.
  void Play(bool restart);
  // Plays the preset from the start; it becomes `current`.
  void Play(SizeAnimationPreset* preset);
  // Plays the first preset of `presets` with that asset name; logs when none has it.
  void Play(const std::string& name);
  // Copies curves, duration, loop and mode from the preset.
  void Load(const SizeAnimationPreset& preset);
  void Restart() { timer = 0.0f; }
  void Enable();
  // Freezes the scale where it is.
  void Pause() { playing = false; }
  // Back to the rest scale, from the start.
  void Stop();
  bool IsPlaying() const { return playing; }
  void Clean() { onAnimationEnd.RemoveAllListeners(); }

  engine::Ref<SizeAnimationPreset> current;
  std::vector<engine::Ref<SizeAnimationPreset>> presets;
  Curve curve;
  float duration = 1.0f;
  bool loop = true;
  SizeAnimationPreset::Mode mode = SizeAnimationPreset::Mode::ADD;
  bool playOnAwake = false;
  float intensity = 1.0f;
  float speed = 1.0f;
  bool overrideLoop = false;  // restart at the end even when `loop` is off
  engine::Event<> onAnimationEnd;
  bool playing = false;
  engine::Vector3 initialSize;  // local scale when it woke
  float timer = 0.0f;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The scale of the curves at normalised time t.
  engine::Vector3 ScaleAt(float t) const;
  void EndRun();
};
