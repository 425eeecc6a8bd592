/*
 * Keeps a play state and a fractional frame position for one clip, and moves that position by
 * elapsed time instead of asking a sound device where it is. Starting, resuming and seeking also
 * raise a generation counter, which the audio system copies into a voice together with the
 * position. Enabling registers the source with that system; disabling stops it and takes it out
 * again.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

AudioSource::AudioSource() { SetFrameCallbacks(0); }

// Only settings and the clip's name are described; the clip itself, the state and the position are
// left out, so FieldsRead has to rebuild the clip from its name.
void AudioSource::Describe(TypeBuilder<AudioSource>& type) {
  type.Name("engine.AudioSource").AfterRead(&AudioSource::FieldsRead);
  type.Field("m_clip", &AudioSource::m_clipName).Private().Serialized();
  type.Field("m_volume", &AudioSource::m_volume).Private().Serialized();
  type.Field("m_pitch", &AudioSource::m_pitch).Private().Serialized();
  type.Field("m_loop", &AudioSource::m_loop).Private().Serialized();
  type.Field("m_playOnAwake", &AudioSource::m_playOnAwake).Private().Serialized();
  type.Field("m_spatialBlend", &AudioSource::m_spatialBlend).Private().Serialized();
  type.Field("m_mute", &AudioSource::m_mute).Private().Serialized();
  type.Method("Play", &AudioSource::Play);
  type.Method("Pause", &AudioSource::Pause);
  type.Method("UnPause", &AudioSource::UnPause);
  type.Method("Stop", &AudioSource::Stop);
}

void AudioSource::FieldsRead() {
  // Files and clones carry plain numbers: out-of-range ones (or not numbers at all) are brought back.
  SetVolume(m_volume);
  SetPitch(m_pitch);
  SetSpatialBlend(m_spatialBlend);
  // Copied first because SetClip overwrites m_clipName, leaving it empty when nothing loads.
  const std::string name = m_clipName;
  // Returning here skips the Stop inside SetClip, so reading the same clip name again does not
  // interrupt playback.
  if (m_clip && m_clip->Name() == name) return;
  SetClip(name.empty() ? nullptr : AudioClip::Load(name));
  // A name without a file stays, so writing the source back keeps what the file said.
  m_clipName = name;
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (clip == m_clip) return;
  // The position counts frames of the old clip and would mean a different time in the new one.
  Stop();
  m_clip = std::move(clip);
  m_clipName = m_clip ? m_clip->Name() : std::string();
}

void AudioSource::SetVolume(float volume) { m_volume = std::isnan(volume) ? 0.0f : Mathf::Clamp01(volume); }

void AudioSource::SetPitch(float pitch) { m_pitch = std::isnan(pitch) ? 1.0f : Mathf::Clamp(pitch, c_minPitch, c_maxPitch); }

void AudioSource::SetSpatialBlend(float blend) { m_spatialBlend = std::isnan(blend) ? 0.0f : Mathf::Clamp01(blend); }

double AudioSource::StartPosition() const {
  return m_pitch < 0.0f && m_clip ? static_cast<double>(m_clip->Frames()) : 0.0;
}

void AudioSource::Play() {
  if (!m_clip || m_clip->Frames() == 0 || !IsActiveAndEnabled()) return;
  // Only a pause keeps the position: Play on a source that is already playing restarts it.
  if (m_state != State::Paused) m_position = StartPosition();
  m_state = State::Playing;
  ++m_generation;
}

void AudioSource::Pause() {
  if (m_state == State::Playing) m_state = State::Paused;
}

void AudioSource::UnPause() {
  if (m_state != State::Paused) return;
  m_state = State::Playing;
  ++m_generation;
}

void AudioSource::Stop() {
  m_state = State::Stopped;
  m_position = 0.0;
}

float AudioSource::Time() const {
  return m_clip ? static_cast<float>(m_position / m_clip->Frequency()) : 0.0f;
}

void AudioSource::SetTime(float seconds) {
  if (!m_clip || std::isnan(seconds)) return;
  // Two seconds into a 44100 Hz clip is frame 88200. The upper bound is the frame count itself,
  // one past the last frame.
  m_position = std::clamp(static_cast<double>(seconds) * m_clip->Frequency(), 0.0, static_cast<double>(m_clip->Frames()));
  ++m_generation;
}

void AudioSource::Advance(double seconds) {
  if (m_state != State::Playing || !m_clip) return;
  const double frames = static_cast<double>(m_clip->Frames());
  m_position += seconds * m_pitch * m_clip->Frequency();
  if (m_position >= 0.0 && m_position < frames) return;
  if (m_position == frames && m_pitch < 0.0f) return;  // a backwards start sits on the end
  if (m_loop) {
    // fmod keeps the sign of the position: with 100 frames, 250 becomes 50, while -30 stays -30
    // and needs the added 100 to land on 70. Play refuses empty clips, so the divisor is not zero
    // here.
    m_position = std::fmod(m_position, frames);
    if (m_position < 0.0) m_position += frames;
    return;
  }
  Stop();
}

void AudioSource::OnEnable() {
  Engine::Current().GetService<AudioSystem>().AddSource(*this);
  if (m_playOnAwake) Play();
}

void AudioSource::OnDisable() {
  Stop();
  if (AudioSystem* system = Engine::Current().FindService<AudioSystem>()) system->RemoveSource(*this);
}

}  // namespace engine
