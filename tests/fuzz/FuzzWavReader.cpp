// Untrusted sound files into the WAVE reader: either refused with a reason, or samples that are all
// finite and within -1…1, in whole frames.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/audio/WavReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::WavSound sound;
  std::string error;
  if (!engine::WavReader::Read(data, size, sound, error)) {
    if (error.empty() || !sound.samples.empty()) std::abort();
    return 0;
  }
  if (sound.channels < 1 || sound.channels > 2 || sound.frequency < 1) std::abort();
  if (sound.samples.size() % static_cast<size_t>(sound.channels) != 0) std::abort();
  for (float s : sound.samples) {
    if (!std::isfinite(s) || s < -1.0f || s > 1.0f) std::abort();
  }
  return 0;
}
