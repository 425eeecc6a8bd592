#include "VelkorTools/Core/DesignPatterns/Datastores/Element.h"

#include <cstdint>
#include <random>

namespace VelkorTools::Core::DesignPatterns::Datastores {

Element::Element() : guid(NewGuid()) {}

void Element::Describe(engine::TypeBuilder<Element>& type) {
  type.Name("VelkorTools.Core.DesignPatterns.Datastores.Element");
  type.Field("guid", &Element::guid).Private().Serialized();
  type.Field("_name", &Element::_name).Private().Serialized();
}

void Element::Initialize() {
  initialized = true;
  // Taken out first: a callback may register another, which then runs at once.
  const std::vector<std::function<void()>> waiting = std::move(OnInitialize);
  OnInitialize.clear();
  for (const std::function<void()>& callback : waiting) {
    if (callback) callback();
  }
}

void Element::AfterInitialization(std::function<void()> _OnInitialize) {
  if (initialized) {
    if (_OnInitialize) _OnInitialize();
    return;
  }
  OnInitialize.push_back(std::move(_OnInitialize));
}

std::string Element::NewGuid() {
  // Ids must differ between runs and machines, so they come from the system's entropy, not the game's
  // seeded generator (which would also shift every later draw of the game).
  static std::mt19937_64 generator{std::random_device{}()};
  static constexpr char c_hex[] = "0123456789abcdef";
  std::string id;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) id += '-';
    id += c_hex[generator() & 0xF];
  }
  return id;
}

}  // namespace VelkorTools::Core::DesignPatterns::Datastores
