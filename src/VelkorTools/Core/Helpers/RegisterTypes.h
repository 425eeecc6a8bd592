#pragma once

namespace VelkorTools::Core::Helpers {

// The device watcher and the version check.
void RegisterTypes();

}  // namespace VelkorTools::Core::Helpers
