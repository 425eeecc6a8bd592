/*
 * Gives each advertisement kind its text name; a value outside the enum yields "Undefined".
 */
#include "engine/services/AdMediationSdk.h"

namespace engine {

const char* AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner: return "Banner";
    case AdKind::Interstitial: return "Interstitial";
    case AdKind::Rewarded: return "Rewarded";
  }
  return "Undefined";
}

}  // namespace engine
