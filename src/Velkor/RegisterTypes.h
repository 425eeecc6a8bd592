#pragma once
namespace Velkor {

// The publishing SDK layer's classes, in dependency order.
void RegisterTypes();

}  // namespace Velkor
