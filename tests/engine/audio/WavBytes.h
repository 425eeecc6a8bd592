#pragma once
// Builds small WAVE files in memory for the reader and loader tests.
#include <cstdint>
#include <string>
#include <vector>

namespace wav_test {

inline void PutU16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xFF));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
inline void PutU32(std::vector<uint8_t>& out, uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
inline void PutTag(std::vector<uint8_t>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

struct WavSpec {
  uint16_t format = 1;  // 1 PCM, 3 float, 0xFFFE extensible
  uint16_t subFormat = 1;
  uint16_t channels = 1;
  uint32_t frequency = 8000;
  uint16_t bits = 16;
  int blockAlignDelta = 0;  // spoils the block size
};

// A file with a format chunk, an optional odd-sized chunk before the data (padded, as RIFF wants), and
// a data chunk holding `payload`, whose declared size may claim more than it holds.
inline std::vector<uint8_t> Build(const WavSpec& wav, const std::vector<uint8_t>& payload, bool oddChunk = false,
                                  uint32_t declaredDataExtra = 0) {
  std::vector<uint8_t> body;
  PutTag(body, "WAVE");
  PutTag(body, "fmt ");
  const bool extensible = wav.format == 0xFFFE;
  PutU32(body, extensible ? 40 : 16);
  PutU16(body, wav.format);
  PutU16(body, wav.channels);
  PutU32(body, wav.frequency);
  const uint16_t blockAlign = static_cast<uint16_t>(wav.channels * wav.bits / 8 + wav.blockAlignDelta);
  PutU32(body, wav.frequency * blockAlign);
  PutU16(body, blockAlign);
  PutU16(body, wav.bits);
  if (extensible) {
    PutU16(body, 22);
    PutU16(body, wav.bits);
    PutU32(body, 0);
    PutU16(body, wav.subFormat);
    const uint8_t guidTail[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
    body.insert(body.end(), guidTail, guidTail + 14);
  }
  if (oddChunk) {
    PutTag(body, "LIST");
    PutU32(body, 3);
    body.insert(body.end(), {'a', 'b', 'c', 0});  // three bytes and the pad byte
  }
  PutTag(body, "data");
  PutU32(body, static_cast<uint32_t>(payload.size()) + declaredDataExtra);
  body.insert(body.end(), payload.begin(), payload.end());
  std::vector<uint8_t> file;
  PutTag(file, "RIFF");
  PutU32(file, static_cast<uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// 16-bit mono PCM of the given samples (-1 to 1).
inline std::vector<uint8_t> Mono16(const std::vector<float>& samples, uint32_t frequency = 8000) {
  std::vector<uint8_t> payload;
  for (float s : samples) PutU16(payload, static_cast<uint16_t>(static_cast<int16_t>(s * 32767.0f)));
  WavSpec wav;
  wav.frequency = frequency;
  return Build(wav, payload);
}

}  // namespace wav_test
