#pragma once
// Registers the UI module's classes (rect transforms, canvases, graphics, controls, layout, the event
// system) and enums with the type registry, so scene files and templates can hold them. The application
// calls this once, after RegisterCoreTypes (it registers the core types itself when they are missing).
namespace engine {

void RegisterUiTypes();

}  // namespace engine
