#pragma once
// The attribution service's SDK as the system calls it: initialise with a key and a receiver of its
// callbacks, start and stop, and named events with text parameters.
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Parameters in the order they were given.
using AttributionParameters = std::vector<std::pair<std::string, std::string>>;

// Receives what the attribution service reports back (the system itself handles none of it).
class AttributionReceiver {
 public:
  virtual ~AttributionReceiver() = default;
  virtual void OnConversionDataSuccess(const AttributionParameters& data) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
};

class AttributionSdk {
 public:
  virtual ~AttributionSdk() = default;

  // receiver may be null; it must outlive the SDK's use of it.
  virtual void Initialize(const std::string& devKey, const std::string& appId, AttributionReceiver* receiver) = 0;
  virtual void Start() = 0;
  virtual void Stop() = 0;
  // Stopped by Stop (and not started again since).
  virtual bool IsStopped() const = 0;
  virtual void SendEvent(const std::string& eventName, const AttributionParameters& parameters) = 0;
};

}  // namespace engine
