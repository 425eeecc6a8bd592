// Untrusted bytes into the save module's byte-stream reader: no crash, no sanitizer report; what it
// accepts is a whole stream of a registered data asset, and writing that object again gives a stream
// that reads back to the same text.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "VelkorTools/Core/Save/SerializationManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonWriter.h"
#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

class FuzzSave : public engine::DataAsset {
 public:
  static void Describe(engine::TypeBuilder<FuzzSave>& type) {
    type.Name("Fuzz.FuzzSave");
    type.Field("score", &FuzzSave::score);
    type.Field("name", &FuzzSave::name);
    type.Field("values", &FuzzSave::values);
  }
  int score = 0;
  std::string name;
  std::vector<float> values;
};

void Setup() {
  static const bool ready = [] {
    engine::Log::SetEchoToStderr(false);
    engine::FileSystem::SetContentFolder("/nonexistent/qel-fuzz-content");
    new engine::Engine();
    engine::TypeRegistry::Global().Register<FuzzSave>();
    return true;
  }();
  (void)ready;
}

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_binary_save: %s\n", what);
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Setup();
  using VelkorTools::Core::Save::SerializationManager;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  engine::DataAsset* read = SerializationManager::FromBinary(bytes, error);
  if (!read) {
    Check(!error.empty(), "a refused stream gave no reason");
    return 0;
  }
  const std::string written = SerializationManager::ToBinary(*read, error);
  Check(!written.empty(), "an accepted object could not be written");
  engine::DataAsset* again = SerializationManager::FromBinary(written, error);
  Check(again != nullptr, "the reader refused the writer's stream");
  Check(engine::JsonWriter::ToJson(*again) == engine::JsonWriter::ToJson(*read), "a round trip changed the object");
  engine::Object::DestroyImmediate(read);
  engine::Object::DestroyImmediate(again);
  return 0;
}
