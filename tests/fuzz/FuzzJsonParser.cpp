// Untrusted text into the quick JSON reader: no crash, no sanitizer report, and whatever it takes the
// library's parser reads to the very same value.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/data/JsonParser.h"
#include "support/SameJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Json quick;
  if (!engine::JsonParser::TryParse(text, quick)) return 0;
  const engine::Json library = engine::Json::parse(text, nullptr, false);
  if (library.is_discarded() || !test_support::SameJson(quick, library)) {
    std::fprintf(stderr, "fuzz_json_parser: the quick reader took text the library reads otherwise\n");
    std::abort();
  }
  return 0;
}
