// Untrusted build lists (content/build.json): parsed or refused with a reason; lookups stay in range.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/data/BuildList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  engine::BuildList list;
  std::string error;
  const bool parsed = engine::BuildList::Parse(std::string(reinterpret_cast<const char*>(data), size), list, &error);
  if (!parsed && (error.empty() || list.Count() != 0)) {
    std::fprintf(stderr, "fuzz_build_list: a refused list gave no reason or kept scenes\n");
    std::abort();
  }
  for (int i = -1; i <= list.Count(); ++i) list.IndexOf(list.PathAt(i));
  list.NameAt(list.Count());
  return 0;
}
