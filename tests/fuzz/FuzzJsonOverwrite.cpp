// Untrusted JSON into the overwrite reader: no crash, no sanitizer report; a refused input changes
// nothing, and an accepted one writes back text that reads back to itself.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "FuzzTypes.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonWriter.h"

namespace {

// An input that parses as JSON is laid over a prefilled record. If that is refused, the record
// must still write the same text as before; if accepted, its text is read into a fresh record,
// which must write identical text. Setup runs first because the type lookup needs the registered
// types, and its static engine lasts for the whole process.
engine::Engine& Setup() {
  static engine::Engine* engine = [] {
    engine::Log::SetEchoToStderr(false);
    engine::FileSystem::SetContentFolder("/nonexistent/qel-fuzz-content");
    auto* made = new engine::Engine();
    fuzz::RegisterFuzzTypes();
    return made;
  }();
  return *engine;
}

// Records are compared through their written text, which covers nested entries without a
// field-by-field comparison.
std::string Write(const engine::TypeInfo& type, const fuzz::Record& record) {
  return engine::JsonText::Dump(engine::JsonWriter::ToJsonValue(type, &record, engine::ResourceReferences()));
}

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_json_overwrite: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Setup();
  const engine::TypeInfo& type = *engine::TypeRegistry::Global().Find<fuzz::Record>();
  const std::string text(reinterpret_cast<const char*>(data), size);
  engine::Json json;
  if (!engine::JsonText::Parse(text, json)) return 0;

  fuzz::Record record;
  // Values that differ from a fresh record, so that a refused overwrite which had already cleared
  // or replaced something would show up against the text taken before.
  record.text = "before";
  record.entries.resize(2);
  const std::string before = Write(type, record);
  std::string error;
  if (!engine::JsonReader::Overwrite(json, type, &record, engine::ResourceReferences(), &error)) {
    Check(Write(type, record) == before, "a refused input changed the object");
    return 0;
  }
  const std::string written = Write(type, record);
  engine::Json again;
  Check(engine::JsonText::Parse(written, again), "the writer produced unreadable text");
  // Starts from defaults rather than the prefilled values, so a value missing from the written
  // text cannot be hidden by one already there.
  fuzz::Record copy;
  Check(engine::JsonReader::Overwrite(again, type, &copy, engine::ResourceReferences(), &error),
        "the reader refused the writer's text");
  Check(Write(type, copy) == written, "a round trip changed the text");
  return 0;
}
