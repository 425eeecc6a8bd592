/*
 * Collects the members that carry a Command into the shared list minions. Scan empties the list
 * and sends each non-null component to ScanComponent, which walks its methods and then its fields;
 * Method and Field add what it finds to the component's record through GetMinion. A record is made
 * on the first hit, so a component without tagged members gets none.
 */
#include "VelkorTools/Lanthe/Lanthe.h"

#include <set>
#include <utility>

#include "engine/reflect/MethodInfo.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::Lanthe {

std::vector<Lanthe::Minion> Lanthe::minions;

std::string Lanthe::MethodReference::ToString() const {
  if (!info) return "Void";
  // A missing return type reads "Void" and a missing parameter type "?", as in "Void Name(?, ?)".
  std::string text = (info->ReturnType() ? info->ReturnType()->name : std::string("Void")) + " " + info->Name() + "(";
  for (size_t i = 0; i < info->Parameters().size(); ++i) {
    if (i) text += ", ";
    text += info->Parameters()[i].type ? info->Parameters()[i].type->name : "?";
  }
  return text + ")";
}

void Lanthe::Scan(const std::vector<engine::Component*>& components) {
  minions.clear();
  for (engine::Component* component : components) {
    if (component) ScanComponent(component);
  }
}

void Lanthe::ScanComponent(engine::Component* component) {
  const engine::TypeInfo* type = engine::TypeRegistry::Global().TypeOf(*component);
  if (!type) return;
  // Methods: all of the component's own class, the non-private ones of its bases; an override is taken
  // once, where the most derived class declares it.
  std::set<std::pair<std::string, int>> seen;
  for (const engine::MethodInfo* method : type->MethodsOwnFirst()) {
    if (method->IsStatic()) continue;
    const bool own = &method->Owner() == type;
    if (!own && method->GetVisibility() == engine::Visibility::Private) continue;
    // Marked as seen before the Command is looked up, so an untagged override still hides the
    // tagged base method. Static methods and private ones of bases were skipped earlier and don't
    // take the place. Name() and Name(x) differ in count and are both kept.
    if (!seen.insert({method->Name(), method->ParameterCount()}).second) continue;
    const Command* command = method->FindAttribute<Command>();
    // Falls back to a Command registered on the declaring type under the method's name.
    if (!command) command = method->Owner().FindMethodAttribute<Command>(method->Name());
    if (command) Method(component, method, command);
  }
  for (const engine::FieldInfo* field : type->FieldsOwnFirst()) {
    if (field->IsStatic() || !field->IsPublic()) continue;
    if (const Command* command = field->FindAttribute<Command>()) Field(component, field->Name(), command);
  }
}

// The reference points into the vector, so the next append or Scan can invalidate it; use it at
// once, as Field and Method do.
Lanthe::Minion& Lanthe::GetMinion(engine::Component* component) {
  for (Minion& minion : minions) {
    if (minion.mono.Get() == component) return minion;
  }
  minions.emplace_back(component);
  return minions.back();
}

void Lanthe::Field(engine::Component* component, const std::string& name, const Command* attribute) {
  GetMinion(component).fields.push_back({name, attribute});
}

void Lanthe::Method(engine::Component* component, const engine::MethodInfo* info, const Command* attribute) {
  GetMinion(component).methods.push_back({info, attribute});
}

}  // namespace VelkorTools::Lanthe
