/*
 * Turns the analytics enums into their text names. The switches have no default, so a compiler
 * that warns about unhandled enumerators can point out a new one that has no name yet.
 */
#include "engine/services/AnalyticsSdk.h"

namespace engine {

const char* ProgressionStatusName(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start: return "Start";
    case ProgressionStatus::Complete: return "Complete";
    case ProgressionStatus::Fail: return "Fail";
  }
  // Reached only by a value cast from a number without an enumerator, such as 0, as the enum
  // starts at 1.
  return "Undefined";
}

const char* AdActionName(AdAction action) {
  switch (action) {
    case AdAction::Clicked: return "Clicked";
    case AdAction::Show: return "Show";
    case AdAction::FailedShow: return "FailedShow";
    case AdAction::RewardReceived: return "RewardReceived";
    case AdAction::Request: return "Request";
    case AdAction::Loaded: return "Loaded";
  }
  return "Undefined";
}

const char* AdTypeName(AdType type) {
  switch (type) {
    case AdType::Video: return "Video";
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::Playable: return "Playable";
    case AdType::Interstitial: return "Interstitial";
    case AdType::OfferWall: return "OfferWall";
    case AdType::Banner: return "Banner";
  }
  return "Undefined";
}

}  // namespace engine
