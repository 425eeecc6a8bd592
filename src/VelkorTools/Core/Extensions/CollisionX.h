#pragma once
// Averages over the contact points of a contact report (callers pass reports that have contacts).
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

namespace VelkorTools::Core::Extensions {

class CollisionX {
 public:
  // The mean contact normal, normalized; zero for a report without contacts.
  static engine::Vector3 GetAverageNormal(const engine::Collision& collision);
  // The mean contact point; zero for a report without contacts.
  static engine::Vector3 GetAverageCenter(const engine::Collision& collision);
};

}  // namespace VelkorTools::Core::Extensions
