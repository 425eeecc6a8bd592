// Untrusted text typed into the inspector's number fields: every reading is either refused or a value
// that is finite and fits its width, and an integer reads back from its own decimal text.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "VelkorTools/Lanthe/InspectorNumber.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  using namespace VelkorTools::Lanthe;
  if (const auto v = ParseInt32(text)) {
    if (ParseInt32(std::to_string(*v)) != v) std::abort();
  }
  if (const auto v = ParseInt64(text)) {
    if (ParseInt64(std::to_string(*v)) != v) std::abort();
  }
  if (const auto v = ParseFloat(text)) {
    if (!std::isfinite(*v)) std::abort();
    if (const auto r = RoundToInt32(*v); r && std::fabs(static_cast<double>(*r) - *v) > 0.5) std::abort();
  }
  if (const auto v = ParseDouble(text)) {
    if (!std::isfinite(*v)) std::abort();
  }
  return 0;
}
