#pragma once
// The method resolver the invoke-by-name timers use: a component's registered method of that name taking
// no arguments (defaults count), found in its own class first, then its bases.
#include <functional>
#include <string>

namespace engine {

class Component;

std::function<void()> ResolveInvokeByName(Component& component, const std::string& method);

}  // namespace engine
