#pragma once
// One static field bound to a remote configuration key: the key and description of its marker, the type
// name shown in reports, the value as text (the field's own at discovery, then the last text received)
// and the field itself.
#include <string>

namespace engine {
class FieldInfo;
struct ValueType;
}  // namespace engine

namespace VelkorTools::EasyRemoteConfigs {

class RemoteConfig {
 public:
  RemoteConfig(std::string _key, std::string _description, const engine::FieldInfo* _field, std::string _value);

  const std::string& Key() const { return key; }
  const std::string& Description() const { return description; }
  // "Int", "Float", "Bool", else the type's simple name ("String").
  const std::string& Type() const { return type; }
  const std::string& Value() const { return value; }
  const engine::FieldInfo* Field() const { return field; }

  // Keeps the text, then writes the field when the text reads as a value of the field's type (bool, 32-bit
  // integer, float or string). A text that does not leaves the field as it was, with a warning naming the
  // key and the text. True when the field was written.
  bool SetValue(const std::string& _value);

  static std::string TypeName(const engine::ValueType& valueType);
  // The field's current value as text; a boolean as "True" or "False".
  static std::string ValueText(const engine::FieldInfo& field);

 private:
  std::string key;
  std::string description;
  std::string type;
  std::string value;
  const engine::FieldInfo* field = nullptr;
};

}  // namespace VelkorTools::EasyRemoteConfigs
