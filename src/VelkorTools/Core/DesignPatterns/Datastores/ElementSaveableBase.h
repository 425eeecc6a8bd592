#pragma once
// ElementSaveableBase: an element whose progress is kept as a record in its store's StoreSave.
// ElementSaveable<T> gives the record's class.
#include "VelkorTools/Core/DesignPatterns/Datastores/Element.h"
#include "VelkorTools/Core/DesignPatterns/Datastores/StoreSave.h"
#include "engine/core/Ref.h"

namespace VelkorTools::Core::DesignPatterns::Datastores {

class ElementSaveableBase : public Element {
 public:
  // The base of every element record: a concrete element's record class derives from it and is
  // registered with the fields it persists.
  struct ElementSave {};

  void SetStoreSave(StoreSave* _storeSave) { storeSave = _storeSave; }
  StoreSave* GetStoreSave() const { return storeSave.Get(); }

  // Puts the element's record into the store save (the file is written by the store).
  virtual void Save() {}

 protected:
  engine::Ref<StoreSave> storeSave;  // not serialized
};

}  // namespace VelkorTools::Core::DesignPatterns::Datastores
