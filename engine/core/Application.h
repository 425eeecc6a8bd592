#pragma once
// The running application: quit requests, focus, version and platform facts. Settable headless and in tests.
#include <string>

#include "engine/core/Event.h"

namespace engine {

class Application {
 public:
  // Asks the engine to quit after the current frame; quit callbacks then reach every live component.
  static void Quit();
  static bool IsQuitRequested();
  // True once the quit callbacks have been sent.
  static bool IsQuitting();
  // Raised once, before the components' quit callbacks.
  static Event<>& Quitting();

  static bool IsFocused();
  // Changes focus and tells every active, enabled component when it really changes.
  static void SetFocused(bool focused);

  static const std::string& Version();
  static void SetVersion(const std::string& version);
  static const std::string& Identifier();
  static void SetIdentifier(const std::string& identifier);
  // True in an editor-like development run (never in this build).
  static bool IsEditor() { return false; }
};

}  // namespace engine
