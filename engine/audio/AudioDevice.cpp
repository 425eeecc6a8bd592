#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioMixer.h"
#include "engine/platform/SdlLibrary.h"

namespace engine {

bool AudioDevice::Open(AudioMixer& mixer, std::string& error) {
  if (IsOpen()) return true;
  const SdlFunctions* loaded = SdlLibrary::Load(error);
  if (!loaded) return false;
  const SdlFunctions& sdl = *loaded;
  // Started per device (SDL counts the starts), so the driver chosen by SDL_AUDIODRIVER is read again by
  // every engine.
  if (!m_subsystemStarted) {
    if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
      error = std::string("SDL audio failed to start: ") + sdl.GetError();
      return false;
    }
    m_subsystemStarted = true;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = c_frequency;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = c_channels;
  wanted.samples = c_bufferFrames;
  wanted.callback = &AudioDevice::Callback;
  wanted.userdata = &mixer;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the hardware wants, so the mixer always writes this format.
  m_device = sdl.OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (m_device == 0) {
    error = std::string("no sound device: ") + sdl.GetError();
    sdl.QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystemStarted = false;
    return false;
  }
  sdl.PauseAudioDevice(m_device, 0);
  return true;
}

void AudioDevice::Close() {
  if (m_device != 0) {
    SdlLibrary::Functions().CloseAudioDevice(m_device);
    m_device = 0;
  }
  if (m_subsystemStarted) {
    SdlLibrary::Functions().QuitSubSystem(SDL_INIT_AUDIO);
    m_subsystemStarted = false;
  }
}

void AudioDevice::Callback(void* mixer, uint8_t* stream, int bytes) {
  const int frames = bytes / static_cast<int>(sizeof(float) * c_channels);
  static_cast<AudioMixer*>(mixer)->Mix(reinterpret_cast<float*>(stream), frames);
}

void AudioDevice::Lock() {
  if (m_device != 0) SdlLibrary::Functions().LockAudioDevice(m_device);
}

void AudioDevice::Unlock() {
  if (m_device != 0) SdlLibrary::Functions().UnlockAudioDevice(m_device);
}

}  // namespace engine
