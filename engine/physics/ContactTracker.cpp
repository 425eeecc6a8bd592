#include "engine/physics/ContactTracker.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsBinding.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace engine {
namespace {

bool SameKey(InstanceId a0, InstanceId b0, InstanceId a1, InstanceId b1) { return a0 == a1 && b0 == b1; }
bool KeyBefore(InstanceId a0, InstanceId b0, InstanceId a1, InstanceId b1) { return a0 < a1 || (a0 == a1 && b0 < b1); }

}  // namespace

const Rigidbody* ContactTracker::BodyOf(const Collider& collider) {
  return collider.m_binding ? collider.m_binding->body : nullptr;
}

// Stable, so the points of one pair keep the manifolds' order. A step has a few dozen points: an insertion
// sort spares the general sort's buffer there, and a stable sort's order is the same whichever sort makes it.
void ContactTracker::SortByPair(std::vector<TouchPoint>& points) {
  const auto before = [](const TouchPoint& x, const TouchPoint& y) { return KeyBefore(x.idA, x.idB, y.idA, y.idB); };
  constexpr size_t c_small = 64;
  if (points.size() > c_small) {
    std::stable_sort(points.begin(), points.end(), before);
    return;
  }
  for (size_t i = 1; i < points.size(); ++i) {
    if (!before(points[i], points[i - 1])) continue;
    const TouchPoint item = points[i];
    size_t j = i;
    for (; j > 0 && before(item, points[j - 1]); --j) points[j] = points[j - 1];
    points[j] = item;
  }
}

void ContactTracker::Update(btDispatcher& dispatcher) {
  CollectPoints(dispatcher);
  BuildPairs();
  // Walk both sorted lists at once: only in the last step is an exit, only in this one an enter.
  m_previous.swap(m_scratchPairs);
  const std::vector<Pair>& previous = m_scratchPairs;
  size_t i = 0;
  size_t j = 0;
  while (i < previous.size() || j < m_pairs.size()) {
    if (j == m_pairs.size() ||
        (i < previous.size() && KeyBefore(previous[i].idA, previous[i].idB, m_pairs[j].idA, m_pairs[j].idB))) {
      Dispatch(previous[i++], Phase::Exit);
    } else if (i == previous.size() ||
               KeyBefore(m_pairs[j].idA, m_pairs[j].idB, previous[i].idA, previous[i].idB)) {
      Dispatch(m_pairs[j++], Phase::Enter);
    } else {
      if (previous[i].trigger != m_pairs[j].trigger) {
        Dispatch(previous[i], Phase::Exit);
        Dispatch(m_pairs[j], Phase::Enter);
      } else if (m_pairs[j].awake) {
        Dispatch(m_pairs[j], Phase::Stay);
      }
      ++i;
      ++j;
    }
  }
  m_previous.swap(m_pairs);
  m_pairs.clear();
  m_scratchPairs.clear();
}

void ContactTracker::CollectPoints(btDispatcher& dispatcher) {
  m_points.clear();
  const int manifolds = dispatcher.getNumManifolds();
  // The dispatcher's own array, in the order its indices give, read without a virtual call for each one.
  btPersistentManifold* const* all = dispatcher.getInternalManifoldPointer();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = all[m];
    const int count = manifold->getNumContacts();
    for (int p = 0; p < count; ++p) {
      const btManifoldPoint& cp = manifold->getContactPoint(p);
      Collider* c0 = PhysicsWorld::ColliderOf(manifold->getBody0(), cp.m_index0);
      Collider* c1 = PhysicsWorld::ColliderOf(manifold->getBody1(), cp.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      // Triggers report real overlap; solid contacts also count while resting a hair apart.
      const float limit = (c0->IsTrigger() || c1->IsTrigger()) ? 0.0f : PhysicsWorld::c_contactOffset;
      if (cp.getDistance() > limit) continue;
      TouchPoint touch;
      touch.point = FromBullet((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f);
      touch.separation = cp.getDistance();
      const Vector3 normalTowardC0 = FromBullet(cp.m_normalWorldOnB);
      const bool c0First = c0->GetInstanceId() < c1->GetInstanceId();
      touch.a = c0First ? c0 : c1;
      touch.b = c0First ? c1 : c0;
      touch.idA = touch.a->GetInstanceId();
      touch.idB = touch.b->GetInstanceId();
      touch.normalTowardA = c0First ? normalTowardC0 : -normalTowardC0;
      m_points.push_back(touch);
    }
  }
  SortByPair(m_points);
}

void ContactTracker::BuildPairs() {
  m_pairs.clear();
  const auto awake = [](const Collider& c) {
    const Rigidbody* body = BodyOf(c);
    return body && body->m_binding && body->m_binding->body->isActive();
  };
  for (size_t i = 0; i < m_points.size();) {
    size_t end = i + 1;
    while (end < m_points.size() && SameKey(m_points[end].idA, m_points[end].idB, m_points[i].idA, m_points[i].idB)) {
      ++end;
    }
    const TouchPoint& touch = m_points[i];
    const bool trigger = touch.a->IsTrigger() || touch.b->IsTrigger();
    if (Accepts(*touch.a, *touch.b, trigger)) {
      Pair pair;
      pair.idA = touch.idA;
      pair.idB = touch.idB;
      pair.a = touch.a;
      pair.b = touch.b;
      pair.trigger = trigger;
      pair.awake = awake(*touch.a) || awake(*touch.b);
      pair.firstPoint = i;
      pair.pointCount = end - i;
      m_pairs.push_back(pair);
    }
    i = end;
  }
}

bool ContactTracker::Accepts(const Collider& a, const Collider& b, bool trigger) const {
  // The broadphase judged whole bodies; a body's colliders may sit on different layers.
  if (!a.m_binding || !b.m_binding) return false;
  if (!m_world.LayersCollide(a.m_binding->layer, b.m_binding->layer)) return false;
  const Rigidbody* bodyA = a.m_binding->body;
  const Rigidbody* bodyB = b.m_binding->body;
  if (!bodyA && !bodyB) return false;
  if (bodyA == bodyB) return false;
  if (trigger) return true;
  return (bodyA && !bodyA->IsKinematic()) || (bodyB && !bodyB->IsKinematic());
}

void ContactTracker::Dispatch(const Pair& pair, Phase phase) {
  Collider* a = pair.a.Get();
  Collider* b = pair.b.Get();
  if (!a || !b) return;
  // Most reports of a run are heard on neither side: the sends would each find no receiver and return.
  const Component::ContactCallback callback = CallbackFor(pair.trigger, phase);
  if (KnownUnheard(*a, callback) && KnownUnheard(*b, callback)) return;
  if (pair.trigger) {
    SendTrigger(*a, *b, phase);
    // A callback may have destroyed either side.
    if (pair.a && pair.b) SendTrigger(*b, *a, phase);
    return;
  }
  SendCollision(pair, true, phase);
  SendCollision(pair, false, phase);
}

Component::ContactCallback ContactTracker::CallbackFor(bool trigger, Phase phase) {
  switch (phase) {
    case Phase::Enter: return trigger ? Component::c_triggerEnter : Component::c_collisionEnter;
    case Phase::Stay: return trigger ? Component::c_triggerStay : Component::c_collisionStay;
    case Phase::Exit: break;
  }
  return trigger ? Component::c_triggerExit : Component::c_collisionExit;
}

// A collection that came out empty stays empty while the collider keeps its binding and its body and no
// component wakes or is enabled: each component it passed over ignores the callback for good, or is not woken
// and enabled, and stays so; components added since have not woken; and the objects stay active, since the
// collider leaves the world (and its binding goes) when its object, or the body's above it, is deactivated.
bool ContactTracker::KnownUnheard(const Collider& collider, Component::ContactCallback callback) {
  const ColliderBinding* binding = collider.m_binding.get();
  if (!binding) return false;
  const UnheardCallbacks& unheard = binding->unheard;
  return (unheard.callbacks & callback) != 0 && unheard.wakesAndEnables == Component::WakesAndEnables() &&
         unheard.body == binding->body;
}

void ContactTracker::RememberUnheard(const Collider& collider, Component::ContactCallback callback) {
  ColliderBinding* binding = collider.m_binding.get();
  if (!binding) return;
  UnheardCallbacks& unheard = binding->unheard;
  if (unheard.wakesAndEnables != Component::WakesAndEnables() || unheard.body != binding->body) {
    unheard.wakesAndEnables = Component::WakesAndEnables();
    unheard.body = binding->body;
    unheard.callbacks = 0;
  }
  unheard.callbacks |= callback;
}

void ContactTracker::CollectReceivers(const Collider& collider, Component::ContactCallback callback,
                                      std::vector<Ref<Component>>& out) const {
  out.clear();
  if (KnownUnheard(collider, callback)) return;
  // A component ignores a callback once its do-nothing default ran: calling it again could change nothing.
  // Receivers are called in this order, each if it is awake and enabled when its turn comes. Until the first
  // one that is, no callback has run, so a component that is not awake and enabled now would be passed over
  // then: it is left out here. After the first one, a callback may wake or enable those that follow.
  const auto collect = [callback, &out](const SceneObject& object) {
    for (Component* c : object.Components()) {
      if (c->IgnoresContactCallback(callback)) continue;
      if (out.empty() && !(c->HasWoken() && c->IsActiveAndEnabled())) continue;
      out.emplace_back(c);
    }
  };
  const SceneObject& object = collider.GetSceneObject();
  collect(object);
  const Rigidbody* body = BodyOf(collider);
  if (body && &body->GetSceneObject() != &object) collect(body->GetSceneObject());
  if (out.empty()) RememberUnheard(collider, callback);
}

void ContactTracker::SendTrigger(Collider& self, Collider& other, Phase phase) {
  CollectReceivers(self, CallbackFor(true, phase), m_receivers);
  if (m_receivers.empty()) return;
  const Ref<Collider> otherAlive(&other);
  // Both colliders are alive on the way in; only a callback can destroy one, so that is when to look again.
  for (const Ref<Component>& ref : m_receivers) {
    Component* c = ref.Get();
    if (!c || !c->HasWoken() || !c->IsActiveAndEnabled()) continue;
    Engine::Guard(c, [c, &other, phase] {
      switch (phase) {
        case Phase::Enter: c->OnTriggerEnter(other); break;
        case Phase::Stay: c->OnTriggerStay(other); break;
        case Phase::Exit: c->OnTriggerExit(other); break;
      }
    });
    if (!otherAlive) return;
  }
}

void ContactTracker::SendCollision(const Pair& pair, bool fromA, Phase phase) {
  Collider* self = fromA ? pair.a.Get() : pair.b.Get();
  Collider* other = fromA ? pair.b.Get() : pair.a.Get();
  if (!self || !other) return;
  CollectReceivers(*self, CallbackFor(false, phase), m_receivers);
  // The report is only read by the receivers.
  if (m_receivers.empty()) return;
  const Ref<Collider> selfAlive(self);
  const Ref<Collider> otherAlive(other);

  const auto velocity = [](const Collider& c) {
    const Rigidbody* body = c.AttachedRigidbody();
    if (!body || !body->m_binding) return Vector3::Zero();
    return body->IsKinematic() ? FromBullet(body->m_binding->body->getLinearVelocity())
                               : body->m_binding->velocityBeforeStep;
  };
  m_report.collider = other;
  m_report.rigidbody = other->AttachedRigidbody();
  m_report.relativeVelocity = velocity(*other) - velocity(*self);
  m_report.contacts.clear();
  if (phase != Phase::Exit) {
    for (size_t k = pair.firstPoint; k < pair.firstPoint + pair.pointCount; ++k) {
      const TouchPoint& touch = m_points[k];
      ContactPoint contact;
      contact.point = touch.point;
      contact.normal = fromA ? touch.normalTowardA : -touch.normalTowardA;
      contact.separation = touch.separation;
      contact.thisCollider = self;
      contact.otherCollider = other;
      m_report.contacts.push_back(contact);
    }
  }

  const Collision& report = m_report;
  // Both colliders are alive on the way in; only a callback can destroy one, so that is when to look again.
  for (const Ref<Component>& ref : m_receivers) {
    Component* c = ref.Get();
    if (!c || !c->HasWoken() || !c->IsActiveAndEnabled()) continue;
    Engine::Guard(c, [c, &report, phase] {
      switch (phase) {
        case Phase::Enter: c->OnCollisionEnter(report); break;
        case Phase::Stay: c->OnCollisionStay(report); break;
        case Phase::Exit: c->OnCollisionExit(report); break;
      }
    });
    if (!selfAlive || !otherAlive) return;
  }
}

}  // namespace engine
