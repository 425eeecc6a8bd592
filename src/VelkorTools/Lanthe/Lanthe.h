#pragma once
// The registry of tagged members: each scan finds, on the given components, the fields and methods that
// carry a Command, one record per component that has any, methods before fields.
#include <string>
#include <vector>

#include "VelkorTools/Lanthe/Command.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class MethodInfo;
}  // namespace engine

namespace VelkorTools::Lanthe {

class Lanthe {
 public:
  struct FieldReference {
    std::string field;
    const Command* attribute = nullptr;
  };
  struct MethodReference {
    const engine::MethodInfo* info = nullptr;
    const Command* attribute = nullptr;
    // "Void Name(Type, …)", for messages.
    std::string ToString() const;
  };
  struct Minion {
    explicit Minion(engine::Component* component) : mono(component) {}
    engine::Ref<engine::Component> mono;  // reads as absent once destroyed
    std::vector<FieldReference> fields;
    std::vector<MethodReference> methods;
  };

  // Rebuilds `minions` from the components, in order.
  static void Scan(const std::vector<engine::Component*>& components);
  // The record of the component, appended when it has none.
  static Minion& GetMinion(engine::Component* component);
  static void Field(engine::Component* component, const std::string& name, const Command* attribute);
  static void Method(engine::Component* component, const engine::MethodInfo* info, const Command* attribute);

  // The records of the last scan.
  static std::vector<Minion> minions;

 private:
  static void ScanComponent(engine::Component* component);
};

}  // namespace VelkorTools::Lanthe
