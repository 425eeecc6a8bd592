#pragma once
// ElementSaveable<T>: a saveable element whose record is a T (a registered class deriving from
// ElementSaveableBase::ElementSave), stored as JSON text under the element's id.
#include <memory>
#include <string>
#include <type_traits>

#include "VelkorTools/Core/DesignPatterns/Datastores/ElementSaveableBase.h"
#include "engine/core/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/JsonWriter.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Core::DesignPatterns::Datastores {

template <class T>
class ElementSaveable : public ElementSaveableBase {
 public:
  // Applies the stored record (none when nothing usable was stored), then marks the element initialized.
  void Initialize() override {
    static_assert(std::is_base_of_v<ElementSave, T>, "an element record derives from ElementSave");
    const std::unique_ptr<T> record = ReadStoredRecord();
    FromElementSave(record.get());
    Element::Initialize();
  }

  // Stores the element's current record in the store save.
  void Save() override {
    StoreSave* save = storeSave.Get();
    if (!save) {
      engine::Log::Error("Datastore element " + _name + " (" + guid + ") has no store save: nothing is saved", this);
      return;
    }
    const T record = ToElementSave();
    const engine::TypeInfo& type = engine::TypeRegistry::Global().Register<T>();
    save->SetData(guid, engine::JsonText::Dump(engine::JsonWriter::ToJsonValue(type, &record, engine::ResourceReferences())));
  }

 protected:
  // Applies a record to the element; none when nothing was stored or the stored text was unusable.
  virtual void FromElementSave(const T* _elementSave) = 0;
  virtual T ToElementSave() const = 0;

 private:
  // The stored record, or none: no store save, no record, or a record that does not read (an error; the
  // stored text is kept until this element saves again).
  std::unique_ptr<T> ReadStoredRecord() const {
    const StoreSave* save = storeSave.Get();
    if (!save) {
      engine::Log::Error("Datastore element " + _name + " (" + guid + ") has no store save: it starts without a record",
                         this);
      return nullptr;
    }
    const std::string json = save->GetData(guid);
    if (json.empty()) return nullptr;
    auto record = std::make_unique<T>();
    std::string error;
    engine::Json parsed;
    const engine::TypeInfo& type = engine::TypeRegistry::Global().Register<T>();
    if (!engine::JsonText::Parse(json, parsed, &error) ||
        !engine::JsonReader::Overwrite(parsed, type, record.get(), engine::ResourceReferences(), &error)) {
      engine::Log::Error("Datastore element " + _name + " (" + guid + "): its stored record does not read (" + error +
                             "); it starts without one",
                         this);
      return nullptr;
    }
    return record;
  }
};

}  // namespace VelkorTools::Core::DesignPatterns::Datastores
