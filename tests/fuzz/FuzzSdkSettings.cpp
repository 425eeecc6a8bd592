// Untrusted text as the SDK's settings assets ("VelkorSettings", "VelkorConstants"), through the reader
// that loads them: no crash, no sanitizer report, and a refused file leaves the defaults as they were.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Velkor/Internal/Configuration/GameInfos.h"
#include "Velkor/RegisterTypes.h"
#include "Velkor/VelkorCustomConstants.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/FileSystem.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonWriter.h"
#include "engine/reflect/CoreTypes.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

void Setup() {
  static engine::Engine* engine = [] {
    engine::Log::SetEchoToStderr(false);
    engine::FileSystem::SetContentFolder("/nonexistent/qel-fuzz-content");
    auto* made = new engine::Engine();
    engine::RegisterCoreTypes();
    Velkor::RegisterTypes();
    return made;
  }();
  (void)engine;
}

template <class T>
std::string Write(const T& asset) {
  const engine::TypeInfo& type = *engine::TypeRegistry::Global().Find<T>();
  return engine::JsonText::Dump(engine::JsonWriter::ToJsonValue(type, &asset, engine::ResourceReferences()));
}

template <class T>
void ReadInto(const engine::Json& json) {
  const engine::TypeInfo& type = *engine::TypeRegistry::Global().Find<T>();
  T* asset = engine::DataAsset::Create<T>();
  const std::string before = Write(*asset);
  std::string error;
  if (!engine::JsonReader::Overwrite(json, type, asset, engine::ResourceReferences(), &error) && Write(*asset) != before) {
    std::fprintf(stderr, "fuzz_sdk_settings: a refused file changed %s\n", type.QualifiedName().c_str());
    std::abort();
  }
  engine::Object::DestroyImmediate(asset);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Setup();
  engine::Json json;
  if (!engine::JsonText::Parse(std::string(reinterpret_cast<const char*>(data), size), json)) return 0;
  // A whole asset file carries the fields under "fields"; the reader sees that member.
  const engine::Json* fields = json.is_object() && json.contains("fields") ? &json["fields"] : &json;
  ReadInto<Velkor::Internal::Configuration::GameInfos>(*fields);
  ReadInto<VelkorCustomConstants>(*fields);
  return 0;
}
