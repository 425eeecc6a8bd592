#pragma once
// The attributes placed on one class, field or method, in the order they were declared.
#include <memory>
#include <utility>
#include <vector>

#include "engine/reflect/Attribute.h"

namespace engine {

class AttributeList {
 public:
  void Add(std::shared_ptr<const Attribute> attribute) {
    if (attribute) m_attributes.push_back(std::move(attribute));
  }

  // The first attribute of class A (or derived from it), or null.
  template <class A>
  const A* Find() const {
    for (const auto& a : m_attributes) {
      if (const A* found = dynamic_cast<const A*>(a.get())) return found;
    }
    return nullptr;
  }

  template <class A>
  std::vector<const A*> FindAll() const {
    std::vector<const A*> out;
    for (const auto& a : m_attributes) {
      if (const A* found = dynamic_cast<const A*>(a.get())) out.push_back(found);
    }
    return out;
  }

  bool Empty() const { return m_attributes.empty(); }
  const std::vector<std::shared_ptr<const Attribute>>& All() const { return m_attributes; }

 private:
  std::vector<std::shared_ptr<const Attribute>> m_attributes;
};

}  // namespace engine
