#pragma once
// A component that plays one clip: volume, pitch (the playback rate: 2 plays twice as fast and an octave
// up, negative plays backwards), loop, play on awake, spatial blend (0 flat, 1 fully placed in the world,
// heard from the listener on the main camera) and mute.
//
// Playback follows the unscaled clock: the position moves by the frame's unscaled time × pitch at the
// start of every frame, so on the virtual clock a source plays, loops and ends on the same frames in every
// run, whatever the sound device does. The device only hears what the sources do.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {

template <class T> class TypeBuilder;
class AudioClip;

class AudioSource : public Component {
 public:
  static constexpr float c_minPitch = -3.0f;
  static constexpr float c_maxPitch = 3.0f;

  AudioSource();
  static void Describe(TypeBuilder<AudioSource>& type);

  // The clip; setting another one stops the source.
  const std::shared_ptr<const AudioClip>& Clip() const { return m_clip; }
  void SetClip(std::shared_ptr<const AudioClip> clip);

  // 0 to 1 (clamped).
  float Volume() const { return m_volume; }
  void SetVolume(float volume);
  // −3 to 3 (clamped); 1 is the clip's own speed.
  float Pitch() const { return m_pitch; }
  void SetPitch(float pitch);
  bool Loop() const { return m_loop; }
  void SetLoop(bool loop) { m_loop = loop; }
  // Plays when the component is enabled (its object activated or loaded).
  bool PlayOnAwake() const { return m_playOnAwake; }
  void SetPlayOnAwake(bool play) { m_playOnAwake = play; }
  // 0 to 1 (clamped).
  float SpatialBlend() const { return m_spatialBlend; }
  void SetSpatialBlend(float blend);
  // A muted source plays on (its position moves) without being heard.
  bool Mute() const { return m_mute; }
  void SetMute(bool mute) { m_mute = mute; }

  // From the start (the end when the pitch is negative), or on from where a pause left it. Nothing
  // without a clip, or while the component is not active and enabled.
  void Play();
  // Holds the position while playing; nothing otherwise.
  void Pause();
  // Goes on from a pause; nothing otherwise.
  void UnPause();
  // Back to the start; a pause is forgotten.
  void Stop();
  // True while playing: false while paused, when stopped and once a clip without loop has ended.
  bool IsPlaying() const { return m_state == State::Playing; }
  bool IsPaused() const { return m_state == State::Paused; }

  // The position in seconds of the clip (0 without one).
  float Time() const;
  // Moves the position (clamped to the clip).
  void SetTime(float seconds);

  // The audio system's side: moves a playing source on by `seconds` of the unscaled clock.
  void Advance(double seconds);
  // Position in frames of the clip.
  double PositionFrames() const { return m_position; }
  // Changes whenever the position jumps (a play from the start, a resume, a seek), so the mixer knows
  // when to take the position again instead of running on with its own.
  uint64_t PlayGeneration() const { return m_generation; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  enum class State { Stopped, Playing, Paused };

  void FieldsRead();
  double StartPosition() const;

  // Serialized: the clip's resource name ("" for none, or a clip made in code).
  std::string m_clipName;
  float m_volume = 1.0f;
  float m_pitch = 1.0f;
  bool m_loop = false;
  bool m_playOnAwake = true;
  float m_spatialBlend = 0.0f;
  bool m_mute = false;

  std::shared_ptr<const AudioClip> m_clip;
  State m_state = State::Stopped;
  double m_position = 0.0;  // frames of the clip
  uint64_t m_generation = 0;
};

}  // namespace engine
