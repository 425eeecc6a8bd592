// Untrusted remote-configuration texts into the binder's readers: no crash, no sanitizer report; an
// accepted number is finite and reads back from its own text, and a refused text leaves its field as it was.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "VelkorTools/EasyRemoteConfigs/RemoteConfig.h"
#include "VelkorTools/EasyRemoteConfigs/RemoteConfigAttribute.h"
#include "VelkorTools/EasyRemoteConfigs/RemoteConfigText.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/NumberText.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

using VelkorTools::EasyRemoteConfigs::RemoteConfig;
using VelkorTools::EasyRemoteConfigs::RemoteConfigText;

// The fields are static, so one FieldInfo reaches each of them without an object. They live as
// long as the process: a text accepted for one input is still in its field when the next input
// arrives, and the initial values here hold only until then.
struct Bound {
  static inline int32_t number = 30;
  static inline float scale = 1.5f;
  static inline bool flag = true;
  static void Describe(engine::TypeBuilder<Bound>& type) {
    type.Name("Fuzz.Bound");
    type.StaticField("number", &number);
    type.StaticField("scale", &scale);
    type.StaticField("flag", &flag);
  }
};

void Check(bool condition, const char* what) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_remote_config_text: %s\n", what);
    std::abort();
  }
}

// The lambda runs on the first call alone, and later calls return the same TypeInfo. The engine it
// makes is kept for the whole process, since every input works against it.
const engine::TypeInfo& Setup() {
  static const engine::TypeInfo* type = [] {
    engine::Log::SetEchoToStderr(false);
    new engine::Engine();
    return &engine::TypeRegistry::Global().Register<Bound>();
  }();
  return *type;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::TypeInfo& type = Setup();
  const std::string text(reinterpret_cast<const char*>(data), size);

  if (const auto number = RemoteConfigText::ParseInt32(text)) {
    // Both sides are optionals, so a second parse that refuses the text fails the check just as a
    // different number does. An accepted 42 is written as "42" and must parse to 42 again.
    Check(RemoteConfigText::ParseInt32(std::to_string(*number)) == number, "an integer does not read back");
  }
  if (const auto scale = RemoteConfigText::ParseFloat(text)) {
    // This must come before the comparison below: a NaN is unequal even to itself, and would be
    // reported there as a read-back failure.
    Check(std::isfinite(*scale), "a float text gave a value that is not finite");
    Check(RemoteConfigText::ParseFloat(engine::ShortestText(*scale)) == scale, "a float does not read back");
  }
  RemoteConfigText::ParseBool(text);

  for (const engine::FieldInfo& field : type.OwnFields()) {
    // Taken afresh for each field and input, because earlier inputs may have changed the value.
    // Comparing texts lets one check serve the integer, the float and the flag.
    const std::string before = RemoteConfig::ValueText(field);
    RemoteConfig config(field.Name(), "", &field, before);
    const bool written = config.SetValue(text);
    Check(config.Value() == text, "the text is not kept");
    Check(written || RemoteConfig::ValueText(field) == before, "a refused text changed its field");
  }
  return 0;
}
