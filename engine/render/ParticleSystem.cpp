/*
 * Simulates particles on the CPU and works out their current colour, size, world position and
 * bounds. Update hands the frame time to Simulate, which ages, moves and removes living particles,
 * then waits out the start delay and walks the emission cycle. The steady rate and the timed
 * bursts both go through Emit to EmitOne, which creates one particle from the module settings.
 * Play, Stop and Pause steer this through flags and timers that Simulate reads, and RepairFields
 * checks settings after they are read from a file.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Texture.h"
#include "engine/render/ValueRepair.h"

namespace engine {
namespace {

constexpr float c_gravity = 9.81f;
// Bounds for values read from files: far past any effect, small enough to keep the sums finite.
constexpr float c_maxSeconds = 1.0e6f;
constexpr float c_maxDistance = 1.0e6f;
constexpr float c_maxGravityModifier = 1000.0f;
constexpr float c_maxRate = 100000.0f;
constexpr int c_maxParticleCount = 100000;
constexpr int c_maxBurstCycles = 1000;

// The state carries over between calls, so systems created one after another start from different
// seeds. Unsigned overflow wraps by definition, which the sequence relies on.
uint32_t NextSeed() {
  static uint32_t seed = 0x9e3779b9u;
  seed = seed * 1664525u + 1013904223u;
  return seed;
}

// A white dot whose alpha falls off smoothly to its rim.
std::shared_ptr<Texture> MakeSoftDot() {
  const int size = 64;
  auto texture = std::make_shared<Texture>(size, size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Samples the pixel centre, mapped to -1..1: x = 0 gives -0.984 and x = 63 gives 0.984, so
      // the dot is symmetric.
      const float dx = (x + 0.5f) / size * 2.0f - 1.0f;
      const float dy = (y + 0.5f) / size * 2.0f - 1.0f;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float alpha = Mathf::Clamp01(1.0f - d);
      // Squaring softens the falloff: halfway out alpha is 0.5, stored as 0.25 * 255 + 0.5, cut to
      // 64. Corners lie beyond distance 1 and were clamped to 0.
      texture->SetPixel(x, y, Color32(255, 255, 255, static_cast<uint8_t>(alpha * alpha * 255.0f + 0.5f)));
    }
  }
  return texture;
}

}  // namespace

ParticleSystem::ParticleSystem() : Renderer(RendererKind::Particles), m_random(NextSeed()) {
  SetFrameCallbacks(c_callbackUpdate);
  SetSharedMaterial(DefaultMaterial());
}

// Built on the first call and shared from then on, so a change to the returned material shows in
// each system that uses it.
std::shared_ptr<Material> ParticleSystem::DefaultMaterial() {
  static const std::shared_ptr<Material> material = [] {
    auto m = std::make_shared<Material>(ShaderKind::Particle, "Default-Particle");
    m->SetBlend(BlendMode::Transparent);
    m->SetMainTexture(MakeSoftDot());
    return m;
  }();
  return material;
}

void ParticleSystem::OnEnable() {
  // Children are not started from here, so playOnAwake speaks only for its own system.
  if (m_main.playOnAwake) Play(false);
}

void ParticleSystem::Play(bool withChildren) {
  // Timers restart only if the system was stopped or had finished. Calling Play on a paused or
  // running system keeps its place in the cycle.
  if (!m_playing || !m_emitting) {
    m_cycleTime = 0.0f;
    m_delayLeft = m_main.startDelay;
    m_rateCarry = 0.0f;
    // A burst at time 0 fires on the first step; RunBursts takes (from, to] plus the very start.
    if (m_delayLeft <= 0.0f) RunBursts(-1.0f, 0.0f);
  }
  m_playing = true;
  m_emitting = true;
  m_paused = false;
  if (!withChildren) return;
  for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>()) {
    // Passing false keeps each child from walking its own subtree again; the test against this
    // avoids handling this system twice.
    if (child != this) child->Play(false);
  }
}

// Clearing the flags makes the next Play begin a fresh cycle. Particles left alive still move and
// age, since Simulate handles them before it looks at m_playing.
void ParticleSystem::Stop(bool withChildren, bool clear) {
  m_playing = false;
  m_emitting = false;
  m_paused = false;
  if (clear) m_particles.clear();
  if (!withChildren) return;
  for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>()) {
    if (child != this) child->Stop(false, clear);
  }
}

void ParticleSystem::Pause(bool withChildren) {
  // A stopped system can't be paused, so its leftover particles go on living out their time.
  if (m_playing) m_paused = true;
  if (!withChildren) return;
  for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>()) {
    if (child != this) child->Pause(false);
  }
}

void ParticleSystem::Clear(bool withChildren) {
  m_particles.clear();
  if (!withChildren) return;
  for (ParticleSystem* child : GetComponentsInChildren<ParticleSystem>()) {
    if (child != this) child->Clear(false);
  }
}

// Works without Play, but each particle is still subject to the maxParticles cap in EmitOne. A
// zero or negative count emits nothing.
void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Update() {
  Simulate(m_main.useUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void ParticleSystem::Simulate(float dt) {
  // Pausing freezes living particles as well as emission. A zero step, as when game time stands
  // still, changes nothing.
  if (m_paused || dt <= 0.0f) return;
  // Age and move the living first, so particles born this step start where they were emitted.
  const float fall = c_gravity * m_main.gravityModifier * dt;
  for (Particle& p : m_particles) {
    p.age += dt;
    // Velocity changes before position, so this step's fall already counts: from rest with
    // modifier 1 and dt 0.1, velocity becomes -0.981 and the particle drops 0.0981.
    p.velocity.y -= fall;
    p.position += p.velocity * dt;
  }
  m_particles.erase(std::remove_if(m_particles.begin(), m_particles.end(),
                                   [](const Particle& p) { return p.age >= p.lifetime; }),
                    m_particles.end());
  if (!m_playing || !m_emitting) return;

  float step = dt;
  if (m_delayLeft > 0.0f) {
    if (step < m_delayLeft) {
      m_delayLeft -= step;
      return;
    }
    // Only the time left after the delay goes to emission: 0.3 s of delay and a 0.5 s step leave
    // 0.2 s.
    step -= m_delayLeft;
    m_delayLeft = 0.0f;
    // Play skipped the bursts at time 0 because of the delay, so they fire now.
    RunBursts(-1.0f, 0.0f);
  }
  const float duration = std::max(m_main.duration, 0.0001f);
  // Splits the step at cycle ends so that no emission time is lost. With duration 1, cycle time
  // 0.75 and step 0.5, the first pass covers 0.75 to 1 and a looping system then covers 0 to 0.25.
  while (step > 0.0f) {
    const float to = std::min(m_cycleTime + step, duration);
    const float span = to - m_cycleTime;
    if (m_emission.enabled) {
      // The fraction is carried over, or low rates would never emit on short steps. At rate 10 and
      // span 0.25, 2.5 are owed: 2 are emitted and 0.5 is kept, so the next such span emits 3.
      m_rateCarry += m_emission.rateOverTime * span;
      const int whole = static_cast<int>(m_rateCarry);
      m_rateCarry -= static_cast<float>(whole);
      Emit(whole);
    }
    RunBursts(m_cycleTime, to);
    step -= span;
    m_cycleTime = to;
    if (m_cycleTime < duration) break;
    // A system that doesn't loop ends here by itself; its living particles keep being simulated,
    // and IsAlive stays true until the last is gone.
    if (!m_main.looping) {
      m_emitting = false;
      m_playing = false;
      break;
    }
    m_cycleTime = 0.0f;
    // The next pass starts from 0 exclusive, so bursts at time 0 need this separate call in each
    // new cycle.
    RunBursts(-1.0f, 0.0f);
  }
}

// The start is exclusive and the end inclusive, so adjoining steps neither skip nor repeat a
// burst. Time 0.5 with 3 cycles at interval 0.25 is due at 0.5, 0.75 and 1.0; a step from 0.5 to
// 0.8 fires only the one at 0.75. Repeats due after the cycle's duration don't fire, as no step
// reaches past it.
void ParticleSystem::RunBursts(float from, float to) {
  if (!m_emission.enabled) return;
  for (const ParticleBurst& burst : m_emission.bursts) {
    for (int cycle = 0; cycle < std::max(1, burst.cycles); ++cycle) {
      const float at = burst.time + cycle * burst.interval;
      if (at > from && at <= to) Emit(burst.count);
    }
  }
}

float ParticleSystem::Pick(const ParticleRange& range) {
  // Equal ends return without drawing a random number, so making a setting constant shifts the
  // later draws of a seeded system.
  if (range.min == range.max) return range.min;
  // The distribution requires its lower bound first, so a range given in reverse is put in order
  // here.
  std::uniform_real_distribution<float> pick(std::min(range.min, range.max), std::max(range.min, range.max));
  return pick(m_random);
}

// Returns a unit direction and fills offset with the start point, both relative to the object,
// with forward as the emission axis.
Vector3 ParticleSystem::PickDirectionAndOffset(Vector3& offset) {
  std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
  std::uniform_real_distribution<float> zeroToOne(0.0f, 1.0f);
  auto randomDirection = [&] {
    for (;;) {
      const Vector3 v(unit(m_random), unit(m_random), unit(m_random));
      const float sq = v.SqrMagnitude();
      // Points outside the unit ball are thrown away, since keeping the cube's corners would
      // favour diagonal directions. Points near the centre are too short to normalise reliably.
      if (sq > 1e-4f && sq <= 1.0f) return v / std::sqrt(sq);
    }
  };
  offset = Vector3::Zero();
  if (!m_shape.enabled) return Vector3::Forward();
  switch (m_shape.shape) {
    case ParticleShapeType::Sphere:
    case ParticleShapeType::Hemisphere: {
      Vector3 direction = randomDirection();
      // Mirrors the back half onto the front, which keeps the directions evenly spread.
      if (m_shape.shape == ParticleShapeType::Hemisphere) direction.z = std::fabs(direction.z);
      // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, inside
      // which lies an eighth of the volume.
      offset = direction * (m_shape.radius * std::cbrt(zeroToOne(m_random)));
      return direction;
    }
    case ParticleShapeType::Cone: {
      const float phi = zeroToOne(m_random) * 2.0f * Mathf::PI;
      // The square root fills the base disc evenly: a draw of 0.25 gives 0.5, and half the radius
      // encloses a quarter of the area.
      const float spread = std::sqrt(zeroToOne(m_random));
      // The same spread sets offset and tilt, so particles fan out without crossing: at the axis
      // they go straight, at the rim they lean by the full angle, and at spread 0.5 a 25 degree
      // cone tilts them 12.5.
      const float tilt = m_shape.angle * Mathf::Deg2Rad * spread;
      const Vector3 radial(std::cos(phi), std::sin(phi), 0.0f);
      offset = radial * (m_shape.radius * spread);
      return (radial * std::sin(tilt) + Vector3::Forward() * std::cos(tilt)).Normalized();
    }
    case ParticleShapeType::Box:
      // boxSize is the full width, so a size of 2 gives offsets from -1 to 1.
      offset = Vector3(unit(m_random) * 0.5f * m_shape.boxSize.x, unit(m_random) * 0.5f * m_shape.boxSize.y,
                       unit(m_random) * 0.5f * m_shape.boxSize.z);
      return Vector3::Forward();
    case ParticleShapeType::Point:
      return randomDirection();
  }
  // Reached only if the shape holds a value outside the enum.
  return Vector3::Forward();
}

// At the cap the particle is dropped, not queued for later. The order of the random draws below
// decides what a given seed produces, so reordering them changes seeded effects.
void ParticleSystem::EmitOne() {
  if (static_cast<int>(m_particles.size()) >= m_main.maxParticles) return;
  Particle p;
  Vector3 offset;
  const Vector3 direction = PickDirectionAndOffset(offset);
  const float speed = Pick(m_main.startSpeed);
  // In world space the transform is applied once at birth, so a moving emitter leaves its
  // particles behind. In local space WorldPosition applies it at each read, so they follow the
  // object.
  if (m_main.simulationSpace == ParticleSimulationSpace::World) {
    const Transform& t = GetTransform();
    p.position = t.TransformPoint(offset);
    p.velocity = t.TransformDirection(direction) * speed;
  } else {
    p.position = offset;
    p.velocity = direction * speed;
  }
  std::uniform_real_distribution<float> zeroToOne(0.0f, 1.0f);
  // One draw serves all channels, so the colour lies on the line between the two and doesn't mix
  // channels independently.
  p.startColor = Color::LerpUnclamped(m_main.startColor, m_main.startColorMax, zeroToOne(m_random));
  p.startSize = Pick(m_main.startSize);
  // The floor keeps age / lifetime from dividing by zero in CurrentColor and CurrentSize.
  p.lifetime = std::max(Pick(m_main.startLifetime), 0.0001f);
  m_particles.push_back(p);
}

Color ParticleSystem::CurrentColor(const Particle& particle) const {
  if (!m_lifetime.colorEnabled) return particle.startColor;
  const float t = Mathf::Clamp01(particle.age / particle.lifetime);
  // The multiplier starts at white, which leaves the start colour as it is. With end alpha 0, a
  // quarter of the way through life alpha is 0.75 of its start.
  return particle.startColor * Color::LerpUnclamped(Color::White(), m_lifetime.endColor, t);
}

float ParticleSystem::CurrentSize(const Particle& particle) const {
  if (!m_lifetime.sizeEnabled) return particle.startSize;
  const float t = Mathf::Clamp01(particle.age / particle.lifetime);
  // With start size 2 and end size 0, a quarter of the way through life the size is 2 * 0.75 =
  // 1.5.
  return particle.startSize * Mathf::LerpUnclamped(1.0f, m_lifetime.endSize, t);
}

Vector3 ParticleSystem::WorldPosition(const Particle& particle) const {
  if (m_main.simulationSpace == ParticleSimulationSpace::World) return particle.position;
  return GetTransform().TransformPoint(particle.position);
}

Bounds ParticleSystem::WorldBounds() const {
  // Starts as a point at the object's position, so the box includes the object even with no
  // particles.
  Bounds bounds(GetTransform().Position(), Vector3::Zero());
  for (const Particle& p : m_particles) {
    const Vector3 centre = WorldPosition(p);
    const float half = CurrentSize(p) * 0.5f;
    // The box is built from its full size, hence half times 2.
    bounds.Encapsulate(Bounds(centre, Vector3(half, half, half) * 2.0f));
  }
  return bounds;
}

}  // namespace engine

namespace engine {

void ParticleRange::Describe(TypeBuilder<ParticleRange>& type) {
  type.Name("engine.ParticleRange");
  type.Field("min", &ParticleRange::min);
  type.Field("max", &ParticleRange::max);
}

void ParticleMainModule::Describe(TypeBuilder<ParticleMainModule>& type) {
  type.Name("engine.ParticleMainModule");
  type.Field("duration", &ParticleMainModule::duration);
  type.Field("looping", &ParticleMainModule::looping);
  type.Field("playOnAwake", &ParticleMainModule::playOnAwake);
  type.Field("startDelay", &ParticleMainModule::startDelay);
  type.Field("startLifetime", &ParticleMainModule::startLifetime);
  type.Field("startSpeed", &ParticleMainModule::startSpeed);
  type.Field("startSize", &ParticleMainModule::startSize);
  type.Field("startColor", &ParticleMainModule::startColor);
  type.Field("startColorMax", &ParticleMainModule::startColorMax);
  type.Field("gravityModifier", &ParticleMainModule::gravityModifier);
  type.Field("maxParticles", &ParticleMainModule::maxParticles);
  type.Field("simulationSpace", &ParticleMainModule::simulationSpace);
  type.Field("useUnscaledTime", &ParticleMainModule::useUnscaledTime);
}

void ParticleBurst::Describe(TypeBuilder<ParticleBurst>& type) {
  type.Name("engine.ParticleBurst");
  type.Field("time", &ParticleBurst::time);
  type.Field("count", &ParticleBurst::count);
  type.Field("cycles", &ParticleBurst::cycles);
  type.Field("interval", &ParticleBurst::interval);
}

void ParticleEmissionModule::Describe(TypeBuilder<ParticleEmissionModule>& type) {
  type.Name("engine.ParticleEmissionModule");
  type.Field("enabled", &ParticleEmissionModule::enabled);
  type.Field("rateOverTime", &ParticleEmissionModule::rateOverTime);
  type.Field("bursts", &ParticleEmissionModule::bursts);
}

void ParticleShapeModule::Describe(TypeBuilder<ParticleShapeModule>& type) {
  type.Name("engine.ParticleShapeModule");
  type.Field("enabled", &ParticleShapeModule::enabled);
  type.Field("shape", &ParticleShapeModule::shape);
  type.Field("radius", &ParticleShapeModule::radius);
  type.Field("angle", &ParticleShapeModule::angle);
  type.Field("boxSize", &ParticleShapeModule::boxSize);
}

void ParticleLifetimeModule::Describe(TypeBuilder<ParticleLifetimeModule>& type) {
  type.Name("engine.ParticleLifetimeModule");
  type.Field("colorEnabled", &ParticleLifetimeModule::colorEnabled);
  type.Field("endColor", &ParticleLifetimeModule::endColor);
  type.Field("sizeEnabled", &ParticleLifetimeModule::sizeEnabled);
  type.Field("endSize", &ParticleLifetimeModule::endSize);
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
  // RepairFields runs after reading, so the limits it sets apply to loaded settings before they
  // are simulated.
  type.Name("engine.ParticleSystem").Base<Renderer>().AfterRead(&ParticleSystem::RepairFields);
  type.Field("m_main", &ParticleSystem::m_main).Private().Serialized();
  type.Field("m_emission", &ParticleSystem::m_emission).Private().Serialized();
  type.Field("m_shape", &ParticleSystem::m_shape).Private().Serialized();
  // The serialized name differs from the member's, so renaming the member must not change this
  // string.
  type.Field("m_overLifetime", &ParticleSystem::m_lifetime).Private().Serialized();
}

// Checks each end separately and doesn't compare them, since Pick accepts them in either order.
void ParticleSystem::RepairRange(ParticleRange& range, float low, float high, float fallback, const std::string& what) {
  ValueRepair::Range(range.min, low, high, fallback, *this, what + " min");
  ValueRepair::Range(range.max, low, high, fallback, *this, what + " max");
}

void ParticleSystem::RepairFields() {
  // The lower limit also bounds the cycle loop in Simulate: at 0.01 a one second step takes about
  // 100 passes.
  ValueRepair::Range(m_main.duration, 0.01f, c_maxSeconds, 5.0f, *this, "duration");
  ValueRepair::Range(m_main.startDelay, 0.0f, c_maxSeconds, 0.0f, *this, "start delay");
  RepairRange(m_main.startLifetime, 0.0f, c_maxSeconds, 5.0f, "start lifetime");
  // Negative speeds are allowed and send particles against the emission direction.
  RepairRange(m_main.startSpeed, -c_maxDistance, c_maxDistance, 5.0f, "start speed");
  RepairRange(m_main.startSize, 0.0f, c_maxDistance, 1.0f, "start size");
  ValueRepair::Range(m_main.gravityModifier, -c_maxGravityModifier, c_maxGravityModifier, 0.0f, *this,
                     "gravity modifier");
  ValueRepair::Range(m_main.maxParticles, 0, c_maxParticleCount, *this, "max particles");
  ValueRepair::Enum(m_main.simulationSpace, ParticleSimulationSpace::World, ParticleSimulationSpace::Local, *this,
                    "simulation space");
  ValueRepair::Range(m_emission.rateOverTime, 0.0f, c_maxRate, 10.0f, *this, "rate over time");
  for (ParticleBurst& burst : m_emission.bursts) {
    ValueRepair::Range(burst.time, 0.0f, c_maxSeconds, 0.0f, *this, "burst time");
    ValueRepair::Range(burst.count, 0, c_maxParticleCount, *this, "burst count");
    // At least one cycle, matching RunBursts, which treats smaller counts as one.
    ValueRepair::Range(burst.cycles, 1, c_maxBurstCycles, *this, "burst cycles");
    ValueRepair::Range(burst.interval, 0.0f, c_maxSeconds, 0.01f, *this, "burst interval");
  }
  ValueRepair::Enum(m_shape.shape, ParticleShapeType::Point, ParticleShapeType::Cone, *this, "shape");
  ValueRepair::Range(m_shape.radius, 0.0f, c_maxDistance, 1.0f, *this, "shape radius");
  ValueRepair::Range(m_shape.angle, 0.0f, 90.0f, 25.0f, *this, "cone angle");
  ValueRepair::Range(m_shape.boxSize.x, 0.0f, c_maxDistance, 1.0f, *this, "box width");
  ValueRepair::Range(m_shape.boxSize.y, 0.0f, c_maxDistance, 1.0f, *this, "box height");
  ValueRepair::Range(m_shape.boxSize.z, 0.0f, c_maxDistance, 1.0f, *this, "box depth");
  ValueRepair::Range(m_lifetime.endSize, 0.0f, c_maxDistance, 0.0f, *this, "end size");
}

}  // namespace engine
