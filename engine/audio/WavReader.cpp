/*
 * Walks the chunks of a WAVE buffer, checks the format chunk and decodes the first data chunk that
 * follows into interleaved floats. ReadFormat settles the sample layout, and DecodeSample and the
 * frame arithmetic rely on its checks without repeating them. Numbers are assembled byte by byte,
 * lowest first, so host byte order and buffer alignment don't matter.
 */
#include "engine/audio/WavReader.h"

#include <cstring>

namespace engine {
namespace {

constexpr uint16_t c_formatPcm = 1;
constexpr uint16_t c_formatFloat = 3;
constexpr uint16_t c_formatExtensible = 0xFFFE;

uint16_t ReadU16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
// Each byte is widened to unsigned before shifting; a top byte of 0x80 or more shifted by 24 would
// not fit a signed int.
uint32_t ReadU32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
         (static_cast<uint32_t>(p[3]) << 24);
}
// Compares exactly four bytes, so the caller must have made sure that four are there.
bool IsTag(const uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

struct Format {
  uint16_t code = 0;
  int channels = 0;
  int frequency = 0;
  int bitsPerSample = 0;
  int blockAlign = 0;
};

bool ReadFormat(const uint8_t* chunk, uint32_t size, Format& format, std::string& error) {
  if (size < 16) {
    error = "the format chunk is too short";
    return false;
  }
  format.code = ReadU16(chunk);
  format.channels = ReadU16(chunk + 2);
  const uint32_t frequency = ReadU32(chunk + 4);
  // A rate above the limit becomes 0, which the range check below refuses; this also keeps huge
  // values out of the conversion to int.
  format.frequency = frequency > static_cast<uint32_t>(WavReader::c_maxFrequency) ? 0 : static_cast<int>(frequency);
  format.blockAlign = ReadU16(chunk + 12);
  format.bitsPerSample = ReadU16(chunk + 14);
  if (format.code == c_formatExtensible) {
    // The real format code is the first two bytes of the sub-format GUID.
    if (size < 40) {
      error = "the extensible format chunk is too short";
      return false;
    }
    format.code = ReadU16(chunk + 24);
  }
  if (format.code != c_formatPcm && format.code != c_formatFloat) {
    error = "format " + std::to_string(format.code) + " is neither integer PCM nor float";
    return false;
  }
  if (format.channels < 1 || format.channels > WavReader::c_maxChannels) {
    error = std::to_string(format.channels) + " channels (only mono and stereo are read)";
    return false;
  }
  if (format.frequency < 1) {
    error = "a sample rate out of range";
    return false;
  }
  const bool integerBits = format.bitsPerSample == 8 || format.bitsPerSample == 16 || format.bitsPerSample == 24 ||
                           format.bitsPerSample == 32;
  if ((format.code == c_formatPcm && !integerBits) || (format.code == c_formatFloat && format.bitsPerSample != 32)) {
    error = std::to_string(format.bitsPerSample) + "-bit samples of format " + std::to_string(format.code);
    return false;
  }
  // Stereo 24-bit must give 2 * 24 / 8 = 6. Passing this check also guarantees a nonzero block
  // size, which Read divides by.
  if (format.blockAlign != format.channels * format.bitsPerSample / 8) {
    error = "a block size that does not match the channels and sample size";
    return false;
  }
  return true;
}

// Integer samples are divided by half their range, so the lowest value maps to exactly -1: 16-bit
// -32768 gives -1 and 32767 gives about 0.99997.
float DecodeSample(const uint8_t* p, const Format& format) {
  switch (format.bitsPerSample) {
    case 8:
      // 8-bit samples are unsigned with silence at 128: 0 gives -1 and 255 gives about 0.992.
      return (static_cast<float>(p[0]) - 128.0f) / 128.0f;
    case 16:
      return static_cast<float>(static_cast<int16_t>(ReadU16(p))) / 32768.0f;
    case 24: {
      int32_t value = static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16));
      // Extends the sign of the 24-bit value: 0xFFFFFF is 16777215, and subtracting 16777216 gives
      // -1.
      if (value & 0x800000) value -= 0x1000000;
      return static_cast<float>(value) / 8388608.0f;
    }
    default:
      break;
  }
  // Only 32-bit samples get this far, as integers or as float bits; ReadFormat has refused other
  // sizes.
  const uint32_t bits = ReadU32(p);
  if (format.code == c_formatPcm) return static_cast<float>(static_cast<int32_t>(bits)) / 2147483648.0f;
  float value = 0.0f;
  std::memcpy(&value, &bits, sizeof value);
  // Float files may hold anything; the mixer trusts samples to be finite and in range.
  if (!(value == value)) return 0.0f;
  return value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
}

}  // namespace

bool WavReader::Read(const uint8_t* bytes, size_t size, WavSound& sound, std::string& error) {
  sound = WavSound{};
  // The size field in bytes 4 to 7 is not consulted; the buffer's own size is the limit.
  if (!bytes || size < 12 || !IsTag(bytes, "RIFF") || !IsTag(bytes + 8, "WAVE")) {
    error = "not a RIFF WAVE file";
    return false;
  }
  Format format;
  bool haveFormat = false;
  size_t offset = 12;
  while (offset + 8 <= size) {
    const uint8_t* header = bytes + offset;
    const uint32_t declared = ReadU32(header + 4);
    // The loop condition guarantees 8 header bytes, so this subtraction can't wrap below zero.
    const size_t available = size - offset - 8;
    const uint8_t* chunk = header + 8;
    if (IsTag(header, "fmt ")) {
      if (declared > available) {
        error = "the format chunk runs past the end of the file";
        return false;
      }
      if (!ReadFormat(chunk, declared, format, error)) return false;
      haveFormat = true;
    } else if (IsTag(header, "data")) {
      if (!haveFormat) {
        error = "the data chunk comes before the format chunk";
        return false;
      }
      // Streaming writers leave the size unset; take the whole frames that are there.
      const size_t length = declared < available ? declared : available;
      // Rounds down: 10 bytes of 4-byte frames give 2 frames and the last 2 bytes are dropped.
      const size_t frames = length / static_cast<size_t>(format.blockAlign);
      const size_t bytesPerSample = static_cast<size_t>(format.bitsPerSample / 8);
      sound.samples.resize(frames * static_cast<size_t>(format.channels));
      for (size_t i = 0; i < sound.samples.size(); ++i) sound.samples[i] = DecodeSample(chunk + i * bytesPerSample, format);
      sound.frequency = format.frequency;
      sound.channels = format.channels;
      return true;
    }
    // Chunks are padded to an even size.
    const uint64_t next = static_cast<uint64_t>(offset) + 8 + declared + (declared & 1u);
    if (next > size) break;
    offset = static_cast<size_t>(next);
  }
  error = haveFormat ? "no data chunk" : "no format chunk";
  return false;
}

}  // namespace engine
