#pragma once
// Remote configuration read from a local JSON file (`--remote-config FILE`):
//   {"values": {"InterEvery": "45", "AutoAds": false, "SequenceID": 2}, "abTestId": "seq", "abVariantId": "B"}
// Values may be texts, numbers or booleans and become texts (45 gives "45", false gives "false").
#include <cstdint>
#include <optional>
#include <string>

#include "engine/services/RemoteConfigValues.h"

namespace engine {

class RemoteConfigFile {
 public:
  // A real configuration is a few kilobytes; a larger file is refused rather than parsed.
  static constexpr uint64_t c_maxFileBytes = 16u * 1024u * 1024u;

  // The values, or none (with a warning naming origin) when the text is malformed. A value of another
  // kind (null, a list, an object) is skipped with a warning.
  static std::optional<RemoteConfigValues> Parse(const std::string& text, const std::string& origin);
  // The same from a file; none with a warning when it cannot be read, with an error when it is larger
  // than c_maxFileBytes.
  static std::optional<RemoteConfigValues> Load(const std::string& path);
};

}  // namespace engine
