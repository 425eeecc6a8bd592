/*
 * Reduces a collision's contact points to one normal or one position by summing over the contacts
 * and dividing by their number.
 */
#include "VelkorTools/Core/Extensions/CollisionX.h"

namespace VelkorTools::Core::Extensions {

engine::Vector3 CollisionX::GetAverageNormal(const engine::Collision& collision) {
  // Without this return the division below would be by a count of zero.
  if (collision.contacts.empty()) return engine::Vector3::Zero();
  engine::Vector3 sum = engine::Vector3::Zero();
  for (const engine::ContactPoint& contact : collision.contacts) sum = sum + contact.normal;
  return (sum / static_cast<float>(collision.contacts.size())).Normalized();
}

engine::Vector3 CollisionX::GetAverageCenter(const engine::Collision& collision) {
  if (collision.contacts.empty()) return engine::Vector3::Zero();
  engine::Vector3 sum = engine::Vector3::Zero();
  for (const engine::ContactPoint& contact : collision.contacts) sum = sum + contact.point;
  // Each contact weighs the same, so several contacts close together pull the centre towards them.
  return sum / static_cast<float>(collision.contacts.size());
}

}  // namespace VelkorTools::Core::Extensions
