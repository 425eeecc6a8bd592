#pragma once
// StoreSaveable<T>: a datastore whose elements (T derives from ElementSaveableBase) keep a record each in
// one save file, "<saveName>.save" in the persistent data folder. The file is read once, by Initialize,
// and written by every Save; nothing saves by itself.
#include <string>

#include "VelkorTools/Core/DesignPatterns/Datastores/Element.h"
#include "VelkorTools/Core/DesignPatterns/Datastores/ElementSaveableBase.h"
#include "VelkorTools/Core/DesignPatterns/Datastores/Store.h"
#include "VelkorTools/Core/DesignPatterns/Datastores/StoreSave.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace VelkorTools::Core::DesignPatterns::Datastores {

template <class T>
class StoreSaveable : public Store<T> {
 public:
  StoreSaveable() : saveName(Element::NewGuid()) {}

  const std::string& SaveName() const { return saveName; }
  StoreSave* GetStoreSave() const { return storeSave.Get(); }

  // Reads the store's file, hands its records to every element, then initializes them.
  void Initialize() override {
    StoreSave* save = nullptr;
    if (IsPlainFileName(saveName)) {
      save = StoreSave::Create(saveName);
      save->Load();
    } else {
      // The name comes from content: one that is not a plain file name must not reach outside the data
      // folder, so this store keeps its records without a file.
      engine::Log::Error("[Save] The datastore save name \"" + saveName + "\" is not a plain file name: nothing is read or written", this);
      save = StoreSave::Create();
    }
    storeSave = save;
    for (const engine::Ref<T>& element : this->elements) {
      if (element) element->SetStoreSave(save);
    }
    Store<T>::Initialize();
  }

  // Every element's record into the store save, in list order, then the file, written once.
  virtual void Save() {
    StoreSave* save = storeSave.Get();
    if (!save) {
      engine::Log::Error("[Save] The datastore " + this->Name() + " is saved before its Initialize: nothing is written", this);
      return;
    }
    for (const engine::Ref<T>& element : this->elements) {
      if (element) element->Save();
    }
    save->Save();
  }

  // The serialized list and save name, for the concrete store's Describe.
  template <class D>
  static void DescribeStore(engine::TypeBuilder<D>& type) {
    Store<T>::DescribeElements(type);
    type.template Field<std::string>("saveName", &D::saveName).Private().Serialized();
  }

 protected:
  std::string saveName;

 private:
  static bool IsPlainFileName(const std::string& name) {
    if (name.empty() || name == "." || name == "..") return false;
    return name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
  }

  engine::Ref<StoreSave> storeSave;  // not serialized
};

}  // namespace VelkorTools::Core::DesignPatterns::Datastores
