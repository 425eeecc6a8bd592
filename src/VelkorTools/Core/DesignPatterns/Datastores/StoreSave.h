#pragma once
// StoreSave: the records of one saveable store, one JSON text per element id, written as one save file:
// {"datas":[{"guid":"<element id>","value":"<record JSON>"}]}, records in the order first set.
#include <string>
#include <vector>

#include "VelkorTools/Core/Save/SaveData.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::DesignPatterns::Datastores {

class StoreSave : public Save::SaveData<StoreSave> {
 public:
  struct Data {
    static void Describe(engine::TypeBuilder<Data>& type);
    Data() = default;
    explicit Data(const std::string& _guid) : guid(_guid) {}
    const std::string& Guid() const { return guid; }
    const std::string& Value() const { return value; }
    void SetValue(const std::string& _value) { value = _value; }

    std::string guid;
    std::string value;
  };

  static void Describe(engine::TypeBuilder<StoreSave>& type);

  // The record of that id; "" when there is none.
  std::string GetData(const std::string& _guid) const;
  // Replaces the record of that id, or appends one.
  void SetData(const std::string& _guid, const std::string& _data);
  const std::vector<Data>& Datas() const { return datas; }

 private:
  std::vector<Data> datas;
};

}  // namespace VelkorTools::Core::DesignPatterns::Datastores
