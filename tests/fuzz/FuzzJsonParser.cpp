// Untrusted text into the quick JSON reader: no crash, no sanitizer report, and whatever it takes the
// library's parser reads to the very same value. Releasing either document, however deep, is safe.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/data/JsonParser.h"
#include "engine/data/JsonText.h"
#include "support/SameJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Json quick;
  const bool taken = engine::JsonParser::TryParse(text, quick);
  engine::Json library = engine::Json::parse(text, nullptr, false);
  if (taken && (library.is_discarded() || !test_support::SameJson(quick, library))) {
    std::fprintf(stderr, "fuzz_json_parser: the quick reader took text the library reads otherwise\n");
    std::abort();
  }
  engine::JsonText::Release(quick);
  engine::JsonText::Release(library);
  return 0;
}
