#pragma once
// Element: one entry of a datastore (an item of a shop, say), a data asset with a stable id and a display
// name. Code that needs the element's loaded state waits for it with AfterInitialization.
#include <functional>
#include <string>
#include <vector>

#include "engine/reflect/DataAsset.h"
#include "engine/reflect/TypeBuilder.h"

namespace VelkorTools::Core::DesignPatterns::Datastores {

class Element : public engine::DataAsset {
 public:
  Element();
  static void Describe(engine::TypeBuilder<Element>& type);

  const std::string& Guid() const { return guid; }
  const std::string& GetName() const { return _name; }
  bool IsInitialized() const { return initialized; }

  // Marks the element initialized and calls, once and in order, the callbacks that waited for it.
  virtual void Initialize();
  // At once when initialized, otherwise when Initialize runs.
  void AfterInitialization(std::function<void()> _OnInitialize);

  // A new random id: 36 characters, lower-case hexadecimal in groups of 8-4-4-4-12.
  static std::string NewGuid();

 protected:
  std::string guid;
  std::string _name = "Unnamed";

 private:
  bool initialized = false;
  std::vector<std::function<void()>> OnInitialize;
};

}  // namespace VelkorTools::Core::DesignPatterns::Datastores
