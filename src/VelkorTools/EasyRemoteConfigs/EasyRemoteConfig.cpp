/*
 * Binds marked static members to remote values and keeps them current. Start leads to Initialize
 * when initializeAtStart is set; Initialize rebuilds the bindings before it applies or listens to
 * anything, because an update writes just the bindings it finds. Each update then runs in a fixed
 * order: fields and their events, marked methods, the fetched flag, waiting callbacks, so code
 * that is called back reads fields already written.
 */
#include "VelkorTools/EasyRemoteConfigs/EasyRemoteConfig.h"

#include <memory>

#include "VelkorTools/Core/BuildHelpers/ScriptingSymbolAttribute.h"
#include "VelkorTools/EasyRemoteConfigs/OnRemoteConfigsUpdatedAttribute.h"
#include "VelkorTools/EasyRemoteConfigs/RemoteConfigAttribute.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/services/SdkServices.h"

namespace VelkorTools::EasyRemoteConfigs {
namespace {

engine::AnalyticsSdk& Sdk() { return engine::Engine::Current().GetService<engine::SdkServices>().Analytics(); }

std::vector<const engine::TypeInfo*>& SearchedTypes() {
  static std::vector<const engine::TypeInfo*> types;
  return types;
}

// A null return type stands for no result. The binder invokes with a null instance and passes no
// arguments, so a method has to meet all three conditions.
bool IsCallableWithoutArguments(const engine::MethodInfo& method) {
  return method.IsStatic() && method.ParameterCount() == 0 && method.ReturnType() == nullptr;
}

}  // namespace

void EasyRemoteConfig::Describe(engine::TypeBuilder<EasyRemoteConfig>& type) {
  type.Name("VelkorTools.EasyRemoteConfigs.EasyRemoteConfig")
      .With(std::make_shared<Core::BuildHelpers::ScriptingSymbolAttribute>("EASYREMOTECONFIG"));
  type.Field("initializeAtStart", &EasyRemoteConfig::initializeAtStart).Private().Serialized();
  type.Field("backend", &EasyRemoteConfig::backend).Private().Serialized();
  type.Field("isRemoteConfigFetched", &EasyRemoteConfig::isRemoteConfigFetched).Private();
  type.Enum<Backends>("Backends", {{"Morwick", 0}});
}

void EasyRemoteConfig::SetSearchedTypes(std::vector<const engine::TypeInfo*> types) { SearchedTypes() = std::move(types); }

void EasyRemoteConfig::Start() {
  if (initializeAtStart) Initialize();
}

void EasyRemoteConfig::RegisterRemoteConfigsAttributes() {
  // Both lists are emptied first, so a repeated Initialize doesn't bind a field or call a method
  // twice.
  remoteConfigs.clear();
  onRemoteConfigsUpdateds.clear();
  const std::vector<const engine::TypeInfo*>& searched =
      SearchedTypes().empty() ? engine::TypeRegistry::Global().Types() : SearchedTypes();
  for (const engine::TypeInfo* type : searched) {
    if (!type) continue;
    for (const engine::FieldInfo& field : type->OwnFields()) {
      // Values are read and written without an object, which only a static field allows; a marked
      // instance field is passed over without a warning.
      if (!field.IsStatic()) continue;
      if (const auto* marker = field.FindAttribute<RemoteConfigAttribute>()) {
        remoteConfigs.emplace_back(marker->Key(), marker->Description(), &field, RemoteConfig::ValueText(field));
      }
    }
    for (const engine::MethodInfo& method : type->OwnMethods()) {
      if (!method.FindAttribute<OnRemoteConfigsUpdatedAttribute>()) continue;
      if (!IsCallableWithoutArguments(method)) {
        engine::Log::Warning("EasyRemoteConfig: " + type->QualifiedName() + "." + method.Name() +
                             " is marked but is not a static method without parameters or result; skipped");
        continue;
      }
      // The callback holds a reference to the method's description, not a copy, so that
      // description has to outlive this list.
      onRemoteConfigsUpdateds.push_back([&method] { method.Invoke(nullptr); });
    }
  }
}

void EasyRemoteConfig::Initialize() {
  RegisterRemoteConfigsAttributes();
  if (backend != Backends::Morwick) return;
  // Values that arrived before this call are applied now; the listener below would only bring the
  // next update.
  if (Sdk().IsRemoteConfigsReady()) OnRemoteConfigsUpdatedEvent();
  // A second listener would run each update twice, with doubled events and callbacks.
  if (m_listening) return;
  m_listening = true;
  Sdk().RemoteConfigsUpdated().AddListener([this] { OnRemoteConfigsUpdatedEvent(); }, this);
}

void EasyRemoteConfig::OnRemoteConfigsUpdatedEvent() {
  engine::AnalyticsSdk& sdk = Sdk();
  for (RemoteConfig& config : remoteConfigs) {
    // SetValue keeps the received text even when the field refuses it, so the event below reports
    // the text: for "abc" sent to an Int field holding 5, the field stays 5 and the event ends in
    // ":abc".
    config.SetValue(sdk.GetRemoteConfigsValueAsString(config.Key(), config.Value()));
    sdk.DesignEvent("EasyRemoteConfig:RemoteConfigs:" + config.Key() + ":" + config.Value());
  }
  sdk.DesignEvent("EasyRemoteConfig:ABTesting:" + sdk.ABTestingId() + ":" + sdk.ABTestingVariantId());
  RemoteConfigFetched();
}

void EasyRemoteConfig::RemoteConfigFetched() {
  for (const std::function<void()>& updated : onRemoteConfigsUpdateds) {
    if (updated) updated();
  }
  // Set before the waiting actions run, so an action that calls WhenRemoteConfigFetched again has
  // its new action run at once instead of queued.
  isRemoteConfigFetched = true;
  std::vector<std::function<void()>> waiting;
  // Swapping empties the member first: each action runs once, and the loop walks a list that no
  // callback can change.
  waiting.swap(whenRemoteConfigFetched);
  for (const std::function<void()>& action : waiting) {
    if (action) action();
  }
}

void EasyRemoteConfig::WhenRemoteConfigFetched(std::function<void()> _action) {
  if (isRemoteConfigFetched) {
    if (_action) _action();
    return;
  }
  whenRemoteConfigFetched.push_back(std::move(_action));
}

}  // namespace VelkorTools::EasyRemoteConfigs
