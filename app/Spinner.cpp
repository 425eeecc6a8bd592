/*
 * Scales the rate by the frame's time: 30 degrees a second over 0.02 s turns 0.6 degrees.
 */
#include "app/Spinner.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace qel_app {

void Spinner::Update() {
  GetTransform().Rotate(engine::Vector3(0, degreesPerSecond * engine::Time::DeltaTime(), 0), engine::Space::World);
}

}  // namespace qel_app
