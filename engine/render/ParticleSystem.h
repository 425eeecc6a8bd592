#pragma once
// A CPU particle system: bursts and a steady emission rate from a shape, each particle living its
// lifetime with a start speed, size and colour that change over its life, drawn as camera-facing quads.
// Settings are grouped as the engines group them (main, emission, shape, colour and size over lifetime).
// Each system draws from its own random sequence, so particles never disturb the game's random numbers.
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"

namespace engine {

template <class T> class TypeBuilder;

// A value picked uniformly between min and max for each particle (equal ends give a constant).
struct ParticleRange {
  float min = 1.0f;
  float max = 1.0f;
  ParticleRange() = default;
  ParticleRange(float value) : min(value), max(value) {}
  ParticleRange(float low, float high) : min(low), max(high) {}
  static void Describe(TypeBuilder<ParticleRange>& type);
};

enum class ParticleSimulationSpace { Local, World };
enum class ParticleShapeType { Sphere, Hemisphere, Cone, Box, Point };

struct ParticleMainModule {
  float duration = 5.0f;          // seconds of one emission cycle
  bool looping = true;
  bool playOnAwake = true;        // plays when enabled
  float startDelay = 0.0f;        // seconds after Play before emission begins
  ParticleRange startLifetime{5.0f};
  ParticleRange startSpeed{5.0f}; // world units per second along the emission direction
  ParticleRange startSize{1.0f};  // world units across
  Color startColor = Color::White();
  Color startColorMax = Color::White();  // each particle picks a colour between the two
  float gravityModifier = 0.0f;   // 1 is the engines' gravity, 9.81 down
  int maxParticles = 1000;
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;
  bool useUnscaledTime = false;
  static void Describe(TypeBuilder<ParticleMainModule>& type);
};

struct ParticleBurst {
  float time = 0.0f;     // seconds into the cycle
  int count = 30;
  int cycles = 1;        // how many times it repeats
  float interval = 0.01f;
  static void Describe(TypeBuilder<ParticleBurst>& type);
};

struct ParticleEmissionModule {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second
  std::vector<ParticleBurst> bursts;
  static void Describe(TypeBuilder<ParticleEmissionModule>& type);
};

struct ParticleShapeModule {
  bool enabled = true;
  ParticleShapeType shape = ParticleShapeType::Cone;
  float radius = 1.0f;           // sphere, hemisphere and cone base
  float angle = 25.0f;           // cone half angle, degrees
  Vector3 boxSize{1, 1, 1};
  static void Describe(TypeBuilder<ParticleShapeModule>& type);
};

// Multipliers applied from the start of a particle's life (1) to its end (the value given).
struct ParticleLifetimeModule {
  bool colorEnabled = false;
  Color endColor = Color(1, 1, 1, 0);  // fades out by default once enabled
  bool sizeEnabled = false;
  float endSize = 0.0f;
  static void Describe(TypeBuilder<ParticleLifetimeModule>& type);
};

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  Color startColor;
  float startSize = 1.0f;
  float lifetime = 1.0f;
  float age = 0.0f;
};

class ParticleSystem : public Renderer {
 public:
  ParticleSystem();
  static void Describe(TypeBuilder<ParticleSystem>& type);

  ParticleMainModule& Main() { return m_main; }
  const ParticleMainModule& Main() const { return m_main; }
  ParticleEmissionModule& Emission() { return m_emission; }
  ParticleShapeModule& Shape() { return m_shape; }
  ParticleLifetimeModule& OverLifetime() { return m_lifetime; }
  const ParticleLifetimeModule& OverLifetime() const { return m_lifetime; }

  // Starts (or resumes) emitting from the start of a cycle; with children, their systems play too.
  void Play(bool withChildren = true);
  // Stops emitting; live particles finish their lives unless clear is asked.
  void Stop(bool withChildren = true, bool clear = false);
  void Pause(bool withChildren = true);
  void Clear(bool withChildren = true);
  // Emits count particles now, whether playing or not.
  void Emit(int count);
  // Advances by dt seconds as a frame would.
  void Simulate(float dt);

  bool IsPlaying() const { return m_playing && !m_paused; }
  bool IsPaused() const { return m_paused; }
  bool IsEmitting() const { return m_playing && m_emitting; }
  // Playing, or particles still alive.
  bool IsAlive() const { return IsPlaying() || !m_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(m_particles.size()); }
  const std::vector<Particle>& Particles() const { return m_particles; }
  // Seconds into the current cycle.
  float Time() const { return m_cycleTime; }

  // A particle's colour and size now, after the over-lifetime multipliers.
  Color CurrentColor(const Particle& particle) const;
  float CurrentSize(const Particle& particle) const;
  // A particle's position in world space.
  Vector3 WorldPosition(const Particle& particle) const;

  void SetRandomSeed(uint32_t seed) { m_random.seed(seed); }
  Bounds WorldBounds() const override;

  // The material of systems that were given none: a soft round dot, alpha-blended.
  static std::shared_ptr<Material> DefaultMaterial();

 protected:
  void OnEnable() override;
  void Update() override;
  std::shared_ptr<Material> FallbackMaterial() const override { return DefaultMaterial(); }

 private:
  void RepairFields();
  void RepairRange(ParticleRange& range, float low, float high, float fallback, const std::string& what);
  void EmitOne();
  void RunBursts(float from, float to);
  float Pick(const ParticleRange& range);
  Vector3 PickDirectionAndOffset(Vector3& offset);

  ParticleMainModule m_main;
  ParticleEmissionModule m_emission;
  ParticleShapeModule m_shape;
  ParticleLifetimeModule m_lifetime;
  std::vector<Particle> m_particles;
  std::mt19937 m_random;
  float m_cycleTime = 0.0f;
  float m_delayLeft = 0.0f;
  float m_rateCarry = 0.0f;  // fraction of a particle owed by the steady rate
  bool m_playing = false;
  bool m_paused = false;
  bool m_emitting = false;
};

}  // namespace engine
