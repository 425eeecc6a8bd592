/*
 * Keeps the records as a flat list searched front to back by exact id; reading and writing stop at
 * the first match, so both see the same entry.
 */
#include "VelkorTools/Core/DesignPatterns/Datastores/StoreSave.h"

namespace VelkorTools::Core::DesignPatterns::Datastores {

void StoreSave::Data::Describe(engine::TypeBuilder<Data>& type) {
  type.Name("VelkorTools.Core.DesignPatterns.Datastores.StoreSave+Data");
  type.Field("guid", &Data::guid);
  type.Field("value", &Data::value);
}

void StoreSave::Describe(engine::TypeBuilder<StoreSave>& type) {
  type.Name("VelkorTools.Core.DesignPatterns.Datastores.StoreSave");
  type.Field("datas", &StoreSave::datas).Private().Serialized();
}

// A record stored as empty text reads like a missing one, and ElementSaveable starts without a
// record in both cases.
std::string StoreSave::GetData(const std::string& _guid) const {
  for (const Data& data : datas) {
    if (data.guid == _guid) return data.value;
  }
  return "";
}

void StoreSave::SetData(const std::string& _guid, const std::string& _data) {
  for (Data& data : datas) {
    if (data.guid == _guid) {
      data.value = _data;
      return;
    }
  }
  datas.emplace_back(_guid).value = _data;
}

}  // namespace VelkorTools::Core::DesignPatterns::Datastores
