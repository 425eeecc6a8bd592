#pragma once
// Turns the simulation's touching pairs into contact and trigger enter / stay / exit callbacks by comparing
// each step's pairs with the previous step's. Pairs are tracked per collider pair and delivered in
// instance-id order, so the same run gives the same callbacks in the same order.
//
// Each side's callbacks go to the components of its collider's object and, when the collider rides a body
// on another object, of the body's object. Stay is not sent while every body of the pair sleeps. A pair
// that ends because a collider was disabled still sends exit; a destroyed collider sends nothing more.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collision.h"

class btDispatcher;

namespace engine {

class Collider;
class PhysicsWorld;
class Rigidbody;

class ContactTracker {
 public:
  explicit ContactTracker(const PhysicsWorld& world) : m_world(world) {}

  // Reads the touching pairs after a step and sends the callbacks.
  void Update(btDispatcher& dispatcher);

 private:
  enum class Phase { Enter, Stay, Exit };

  struct TouchPoint {
    InstanceId idA = 0;                // the lower instance id of the pair
    InstanceId idB = 0;
    Collider* a = nullptr;
    Collider* b = nullptr;
    Vector3 point;
    Vector3 normalTowardA;
    float separation = 0.0f;
  };
  struct Pair {
    InstanceId idA = 0;
    InstanceId idB = 0;
    Ref<Collider> a;
    Ref<Collider> b;
    bool trigger = false;
    bool awake = true;                 // some body of the pair is awake
    size_t firstPoint = 0;             // into m_points
    size_t pointCount = 0;
  };

  void CollectPoints(btDispatcher& dispatcher);
  static void SortByPair(std::vector<TouchPoint>& points);
  void BuildPairs();
  void Dispatch(const Pair& pair, Phase phase);
  void SendTrigger(Collider& self, Collider& other, Phase phase);
  void SendCollision(const Pair& pair, bool fromA, Phase phase);
  // The component callback a trigger or contact report of this phase calls.
  static Component::ContactCallback CallbackFor(bool trigger, Phase phase);
  // The components that hear about a collider's contacts (its object's and its body's object's), leaving out
  // those that ignore the callback and those before the first one that is awake and enabled.
  void CollectReceivers(const Collider& collider, Component::ContactCallback callback,
                        std::vector<Ref<Component>>& out) const;
  // Whether the last collection for this collider and callback came out empty and still would.
  static bool KnownUnheard(const Collider& collider, Component::ContactCallback callback);
  static void RememberUnheard(const Collider& collider, Component::ContactCallback callback);
  bool Accepts(const Collider& a, const Collider& b, bool trigger) const;
  // Collider::AttachedRigidbody read in place, for the reads of every pair of every step.
  static const Rigidbody* BodyOf(const Collider& collider);

  const PhysicsWorld& m_world;
  std::vector<TouchPoint> m_points;   // this step, sorted by pair
  std::vector<Pair> m_pairs;          // this step, sorted by (idA, idB)
  std::vector<Pair> m_previous;       // last step
  std::vector<Pair> m_scratchPairs;   // last step's, while this step's are dispatched
  std::vector<Ref<Component>> m_receivers;  // scratch
  Collision m_report;                 // scratch, handed to callbacks
};

}  // namespace engine
