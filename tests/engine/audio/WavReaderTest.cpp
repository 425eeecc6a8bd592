// The WAVE reader: every sample format it accepts decodes to the same values, and damaged or unsupported
// files are refused with a reason instead of being read past their end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/WavReader.h"
#include "tests/engine/audio/WavBytes.h"

using engine::WavReader;
using engine::WavSound;
using wav_test::Build;
using wav_test::PutU16;
using wav_test::PutU32;
using wav_test::WavSpec;

namespace {

// Runs WavReader::Read on byte vectors put together in memory, so no test needs a sound file on
// disk. FormatCases pairs each header with a payload holding the same two frames, which lets one
// set of expectations serve the whole table. The other two tests change the claimed data length,
// cut the bytes short or spoil a header field, then check the samples or the error text. A default
// WavSpec describes 16-bit mono at 8000 Hz.
struct FormatCase {
  const char* name;
  WavSpec wav;
  std::vector<uint8_t> payload;  // two frames: full scale negative, then half positive
};

std::vector<FormatCase> FormatCases() {
  std::vector<uint8_t> pcm16, pcm32, pcmFloat, stereo16;
  // As a signed 16-bit value 0x8000 is -32768, which over 32768 gives -1.0; 0x4000 is 16384 and
  // gives 0.5.
  PutU16(pcm16, 0x8000);
  PutU16(pcm16, 0x4000);
  PutU32(pcm32, 0x80000000u);
  PutU32(pcm32, 0x40000000u);
  PutU32(pcmFloat, 0xBF800000u);  // -1.0f
  PutU32(pcmFloat, 0x3F000000u);  // 0.5f
  // Both channels of a frame carry the same value, so the first and last samples match the mono
  // cases.
  for (uint32_t v : {0x8000u, 0x8000u, 0x4000u, 0x4000u}) PutU16(stereo16, v);
  WavSpec extensibleFloat;
  // 0xFFFE marks the extensible header, where the sub-format names the real encoding; 3 is IEEE
  // float.
  extensibleFloat.format = 0xFFFE;
  extensibleFloat.subFormat = 3;
  extensibleFloat.bits = 32;
  WavSpec stereo;
  stereo.channels = 2;
  // 8-bit WAVE samples are unsigned around 128: 0x00 gives (0 - 128) / 128 = -1.0 and 0xC0 gives
  // (192 - 128) / 128 = 0.5. The 24-bit bytes are little-endian, 0x800000 and then 0x400000.
  return {
      {"8-bit", {1, 1, 1, 8000, 8, 0}, {0x00, 0xC0}},
      {"16-bit", {}, pcm16},
      {"24-bit", {1, 1, 1, 8000, 24, 0}, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40}},
      {"32-bit", {1, 1, 1, 8000, 32, 0}, pcm32},
      {"float", {3, 1, 1, 8000, 32, 0}, pcmFloat},
      {"extensible float", extensibleFloat, pcmFloat},
      {"stereo 16-bit", stereo, stereo16},
  };
}

TEST(WavReaderTest, EverySampleFormatDecodesToTheSameValues) {
  for (const FormatCase& c : FormatCases()) {
    SCOPED_TRACE(c.name);
    const std::vector<uint8_t> file = Build(c.wav, c.payload, /*oddChunk=*/true);
    WavSound sound;
    std::string error;
    ASSERT_TRUE(WavReader::Read(file.data(), file.size(), sound, error)) << error;
    EXPECT_EQ(sound.frequency, 8000);
    EXPECT_EQ(sound.channels, c.wav.channels);
    // Must stop the test on a mismatch, because front() and back() on an empty vector are
    // undefined.
    ASSERT_EQ(sound.samples.size(), 2u * c.wav.channels);
    EXPECT_FLOAT_EQ(sound.samples.front(), -1.0f);
    EXPECT_FLOAT_EQ(sound.samples.back(), 0.5f);
  }
}

TEST(WavReaderTest, ADataChunkLongerThanTheFileIsCutToTheWholeFramesPresent) {
  // Three bytes of 16-bit mono: one whole frame and half of the next; the header claims 1000 more.
  const std::vector<uint8_t> file = Build(WavSpec{}, {0xFF, 0x7F, 0x12}, false, 1000);
  WavSound sound;
  std::string error;
  ASSERT_TRUE(WavReader::Read(file.data(), file.size(), sound, error)) << error;
  ASSERT_EQ(sound.samples.size(), 1u);
  // The bytes FF 7F are 0x7FFF, and 32767 / 32768 falls about 0.00003 short of 1.
  EXPECT_NEAR(sound.samples[0], 1.0f, 1e-4f);
}

TEST(WavReaderTest, DamagedAndUnsupportedFilesAreRefusedWithAReason) {
  const std::vector<uint8_t> good = Build(WavSpec{}, {0, 0});
  std::vector<uint8_t> dataFirst = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'd', 'a', 't', 'a', 0, 0, 0, 0};
  // 12 bytes of RIFF header, 8 of chunk header and 4 of the 16-byte format body.
  std::vector<uint8_t> formatPastEnd(good.begin(), good.begin() + 24);
  // 36 = 12 + 8 + 16, so the bytes end exactly where the format chunk does.
  std::vector<uint8_t> noData(good.begin(), good.begin() + 36);
  struct Refusal {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* reason;
  };
  const std::vector<Refusal> cases = {
      {"empty", {}, "not a RIFF WAVE file"},
      {"another RIFF kind", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, "not a RIFF WAVE file"},
      {"data before format", dataFirst, "before the format chunk"},
      {"format chunk cut off", formatPastEnd, "past the end"},
      {"no data", noData, "no data chunk"},
      {"compressed", Build({2, 1, 1, 8000, 4, 0}, {0, 0}), "neither integer PCM nor float"},
      {"three channels", Build({1, 1, 3, 8000, 16, 0}, {0, 0}), "3 channels"},
      {"no sample rate", Build({1, 1, 1, 0, 16, 0}, {0, 0}), "sample rate"},
      {"12-bit", Build({1, 1, 1, 8000, 12, 0}, {0, 0}), "12-bit"},
      {"wrong block size", Build({1, 1, 1, 8000, 16, 2}, {0, 0}), "block size"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.name);
    WavSound sound;
    // A leftover sample shows that a refused read empties the output instead of leaving old sound
    // in it.
    sound.samples = {1.0f};
    std::string error;
    EXPECT_FALSE(WavReader::Read(c.bytes.data(), c.bytes.size(), sound, error));
    EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    EXPECT_TRUE(sound.samples.empty());
  }
}

}  // namespace
