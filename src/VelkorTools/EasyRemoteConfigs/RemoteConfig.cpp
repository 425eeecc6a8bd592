/*
 * Translates between a bound static field and the text of its remote value. At discovery ValueText
 * gives the field's own text and the constructor stores it; on each update SetValue replaces that
 * text and tries to parse it for the field's kind. The stored text and the field can therefore
 * differ after a text that doesn't parse.
 */
#include "VelkorTools/EasyRemoteConfigs/RemoteConfig.h"

#include <optional>

#include "VelkorTools/EasyRemoteConfigs/RemoteConfigText.h"
#include "engine/core/Log.h"
#include "engine/reflect/FieldInfo.h"
#include "engine/reflect/NumberText.h"

namespace VelkorTools::EasyRemoteConfigs {

RemoteConfig::RemoteConfig(std::string _key, std::string _description, const engine::FieldInfo* _field,
                           std::string _value)
    : key(std::move(_key)),
      description(std::move(_description)),
      type(_field ? TypeName(_field->Type()) : ""),
      value(std::move(_value)),
      field(_field) {}

std::string RemoteConfig::TypeName(const engine::ValueType& valueType) {
  switch (valueType.kind) {
    case engine::ValueKind::Int32: return "Int";
    case engine::ValueKind::Float: return "Float";
    case engine::ValueKind::Bool: return "Bool";
    case engine::ValueKind::String: return "String";
    case engine::ValueKind::Int64: return "Int64";
    case engine::ValueKind::Double: return "Double";
    default: break;
  }
  // Keeps what follows the last '.' or '+': "Game.Modes+Level" gives "Level", and a name with
  // neither is returned whole.
  const size_t dot = valueType.name.find_last_of(".+");
  return dot == std::string::npos ? valueType.name : valueType.name.substr(dot + 1);
}

std::string RemoteConfig::ValueText(const engine::FieldInfo& field) {
  const engine::Value current = field.Get(nullptr);
  switch (current.Kind()) {
    case engine::ValueKind::Bool: return RemoteConfigText::BoolText(current.AsBool());
    case engine::ValueKind::Int32: return std::to_string(current.AsInt32());
    case engine::ValueKind::Int64: return std::to_string(current.AsInt64());
    case engine::ValueKind::Float: return engine::ShortestText(current.AsFloat());
    case engine::ValueKind::Double: return engine::ShortestText(current.AsDouble());
    case engine::ValueKind::String: return current.AsString();
    // An enum is written as its number, not as the name of its constant.
    case engine::ValueKind::Enum: return std::to_string(current.AsEnum());
    default: return "";
  }
}

bool RemoteConfig::SetValue(const std::string& _value) {
  value = _value;
  // Without a field the text is still kept, but there is nothing to write.
  if (!field) return false;
  std::optional<engine::Value> parsed;
  switch (field->Kind()) {
    case engine::ValueKind::Bool:
      if (const auto b = RemoteConfigText::ParseBool(value)) parsed = engine::Value(*b);
      break;
    case engine::ValueKind::Int32:
      if (const auto i = RemoteConfigText::ParseInt32(value)) parsed = engine::Value(*i);
      break;
    case engine::ValueKind::Float:
      if (const auto f = RemoteConfigText::ParseFloat(value)) parsed = engine::Value(*f);
      break;
    case engine::ValueKind::String:
      // Each text is a valid string, the empty one included, so this case can't end in the warning
      // below.
      parsed = engine::Value(value);
      break;
    default:
      return false;  // a type remote texts don't write
  }
  if (!parsed) {
    engine::Log::Warning("EasyRemoteConfig: the text \"" + value + "\" of \"" + key + "\" is not a " + type +
                         "; the field keeps " + ValueText(*field));
    return false;
  }
  // The result is that of the write itself, so a parsed value the field doesn't take also gives
  // false.
  return field->Set(nullptr, *parsed);
}

}  // namespace VelkorTools::EasyRemoteConfigs
