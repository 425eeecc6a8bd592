// Untrusted `--remote-config` files: values delivered or the file refused with a warning; no crash.
#include <cstdint>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/RemoteConfigFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    engine::Log::SetEchoToStderr(false);
    return true;
  }();
  (void)quiet;
  engine::RemoteConfigFile::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
  return 0;
}
