#pragma once
// Reads RIFF WAVE sound files: integer PCM of 8, 16, 24 or 32 bits and 32-bit float, mono or stereo,
// including the extensible format header. The bytes come from outside (content files), so every size is
// checked against the buffer; anything else is refused with a reason.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct WavSound {
  int frequency = 0;           // frames per second
  int channels = 0;            // 1 or 2
  std::vector<float> samples;  // interleaved, -1 to 1
};

class WavReader {
 public:
  static constexpr int c_maxChannels = 2;
  static constexpr int c_maxFrequency = 384000;

  // True with `sound` filled, or false with `error` saying why (and `sound` left empty). A data chunk
  // that claims more bytes than the file holds is cut to the whole frames present.
  static bool Read(const uint8_t* bytes, size_t size, WavSound& sound, std::string& error);
};

}  // namespace engine
