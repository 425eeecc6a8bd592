#pragma once
// Store<T>: a datastore, a data asset listing its elements (T derives from Element). A concrete store
// registers its list with DescribeElements.
#include <string>
#include <vector>

#include "VelkorTools/Core/DesignPatterns/Datastores/Element.h"
#include "VelkorTools/Core/DesignPatterns/Datastores/StoreBase.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::DesignPatterns::Datastores {

template <class T>
class Store : public StoreBase {
 public:
  const std::vector<engine::Ref<T>>& Elements() const { return elements; }
  void AddElement(T* element) { elements.emplace_back(element); }

  // The first element with exactly this id (case-sensitive), or none.
  T* GetElementByGuid(const std::string& _guid) const {
    for (const engine::Ref<T>& element : elements) {
      if (element && element->Guid() == _guid) return element.Get();
    }
    return nullptr;
  }
  // The first element with this display name, or none.
  T* GetElementByName(const std::string& _name) const {
    for (const engine::Ref<T>& element : elements) {
      if (element && element->GetName() == _name) return element.Get();
    }
    return nullptr;
  }

  // Initializes every element, in list order.
  virtual void Initialize() {
    for (const engine::Ref<T>& element : elements) {
      if (element) element->Initialize();
    }
  }

  // The serialized list, for the concrete store's Describe.
  template <class D>
  static void DescribeElements(engine::TypeBuilder<D>& type) {
    type.template Field<std::vector<engine::Ref<T>>>("elements", &D::elements).Private().Serialized();
  }

 protected:
  std::vector<engine::Ref<T>> elements;
};

}  // namespace VelkorTools::Core::DesignPatterns::Datastores
