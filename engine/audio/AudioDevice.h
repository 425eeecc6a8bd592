#pragma once
// The default sound output through SDL: 48 kHz stereo float, its callback mixing an AudioMixer. SDL runs
// the callback on its own thread with the device locked; the main thread changes the mixer only inside
// WithLock, so the audio thread reads only under that lock.
#include <cstdint>
#include <string>

namespace engine {

class AudioMixer;

class AudioDevice {
 public:
  static constexpr int c_frequency = 48000;
  static constexpr int c_channels = 2;
  static constexpr int c_bufferFrames = 1024;

  AudioDevice() = default;
  ~AudioDevice() { Close(); }
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  // Starts SDL's audio and opens the default output, mixing `mixer` (which must outlive the device);
  // false with the reason when there is none.
  bool Open(AudioMixer& mixer, std::string& error);
  // Stops the callback (waiting for a running one) and closes the device.
  void Close();
  bool IsOpen() const { return m_device != 0; }

  // Runs `change` with the callback held off; just runs it when the device is closed.
  template <class F>
  void WithLock(F&& change) {
    Lock();
    change();
    Unlock();
  }

 private:
  static void Callback(void* mixer, uint8_t* stream, int bytes);
  void Lock();
  void Unlock();

  uint32_t m_device = 0;
  bool m_subsystemStarted = false;
};

}  // namespace engine
