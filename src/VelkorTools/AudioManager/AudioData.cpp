/*
 * Describes a sound's settings to the reflection system and chooses the clip for each play.
 * PickClip handles single sounds and the modes that need little state, and hands draws without
 * repetition to a helper with its own pool. The order index, the pool and the previous clip carry
 * over between plays, and Awake resets them.
 */
#include "VelkorTools/AudioManager/AudioData.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::AudioManager {

void AudioData::Describe(engine::TypeBuilder<AudioData>& type) {
  type.Name("VelkorTools.AudioManager.AudioData");
  type.Enum<ShuffleModes>("ShuffleModes", {{"Order", 0}, {"Random", 1}, {"RandomWithoutRepetitions", 2}});
  type.Field("multi", &AudioData::multi);
  type.Field("audioClip", &AudioData::audioClip);
  type.Field("shuffleMode", &AudioData::shuffleMode);
  type.Field("audioClips", &AudioData::audioClips);
  type.Field("channel", &AudioData::channel);
  type.Field("playOnAwake", &AudioData::playOnAwake);
  type.Field("loop", &AudioData::loop);
  type.Field("volumeRatio", &AudioData::volumeRatio);
  type.Field("volume", &AudioData::volume);
  type.Field("pitch", &AudioData::pitch);
  type.Field("spatialBlend", &AudioData::spatialBlend);
  type.Field("_currentAudioClipIndex", &AudioData::_currentAudioClipIndex).Private();
  type.Field("_availableAudioClips", &AudioData::_availableAudioClips).Private();
  type.Field("_previousAudioClip", &AudioData::_previousAudioClip).Private();
}

void AudioData::Awake() {
  _currentAudioClipIndex = 0;
  _availableAudioClips = audioClips;
  _previousAudioClip.clear();
}

std::string AudioData::ID() const {
  std::string id = Name();
  std::replace(id.begin(), id.end(), ' ', '_');
  return id;
}

// The caller must check the result before using the clip, since KeepCurrent leaves the string
// untouched. A single sound returns Picked even when its clip name is empty.
AudioData::ClipPick AudioData::PickClip(std::string& clip) {
  if (!multi) {
    clip = audioClip;
    return ClipPick::Picked;
  }
  if (audioClips.empty()) return ClipPick::NoClips;
  const int count = static_cast<int>(audioClips.size());
  switch (shuffleMode) {
    case ShuffleModes::Order:
      // The list may have shrunk since the index moved on.
      if (_currentAudioClipIndex < 0 || _currentAudioClipIndex >= count) _currentAudioClipIndex = 0;
      clip = audioClips[static_cast<size_t>(_currentAudioClipIndex)];
      // With three clips, index 2 plays the last and (2 + 1) % 3 brings back 0. The empty check
      // above keeps count from being zero here.
      _currentAudioClipIndex = (_currentAudioClipIndex + 1) % count;
      return ClipPick::Picked;
    case ShuffleModes::Random:
      clip = audioClips[static_cast<size_t>(engine::Random::Range(0, count))];
      return ClipPick::Picked;
    case ShuffleModes::RandomWithoutRepetitions:
      return PickWithoutRepetition(clip) ? ClipPick::Picked : ClipPick::NoClips;
  }
  return ClipPick::KeepCurrent;
}

// The pool holds every entry except the one played last. It is a copy, so clips added to the list
// after it was filled are not drawn until Awake runs again. An entry listed twice can still play
// twice in a row.
bool AudioData::PickWithoutRepetition(std::string& clip) {
  // A sound made in code has its clips set after its wake filled the pool.
  if (_availableAudioClips.empty() && _previousAudioClip.empty()) _availableAudioClips = audioClips;
  if (_availableAudioClips.empty()) {
    // One clip: the pool is empty while it is out, and it is the only one to play again.
    clip = _previousAudioClip;
    return !clip.empty();
  }
  const int index = engine::Random::Range(0, static_cast<int>(_availableAudioClips.size()));
  clip = _availableAudioClips[static_cast<size_t>(index)];
  // The previous clip returns only after the draw, so it cannot be drawn now, and it goes to the
  // end, so index still points at the drawn entry. With A, B, C and B played last, the pool is A,
  // C; drawing A at 0 makes it A, C, B and then C, B.
  if (!_previousAudioClip.empty()) _availableAudioClips.push_back(_previousAudioClip);
  _availableAudioClips.erase(_availableAudioClips.begin() + index);
  _previousAudioClip = clip;
  return true;
}

}  // namespace VelkorTools::AudioManager
