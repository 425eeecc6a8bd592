#pragma once

namespace VelkorTools::OrvoManager {
// Registers the publisher layer's classes, in a fixed order.
void RegisterTypes();
}  // namespace VelkorTools::OrvoManager
