// The CPU particle system: bursts, steady emission, lifetimes, looping, play with children, drawing.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderFixture.h"

namespace engine::test {
namespace {

// Each test has an Engine alive before calling this, since the object is created in the running
// engine's scene. The system comes back stopped, so particle counts depend only on what the test
// does next.
ParticleSystem* MakeSystem(const std::string& name = "Particles") {
  ParticleSystem* system = SceneObject::Create(name)->AddComponent<ParticleSystem>();
  system->Stop(false, true);  // the engines' systems play on enable; tests start them themselves
  return system;
}

TEST(ParticleSystemTest, BurstAtStartEmitsOnPlayAndParticlesDieAfterTheirLifetime) {
  Engine engine;
  ParticleSystem* p = MakeSystem();
  p->Emission().rateOverTime = 0;
  // One burst of 30 at time 0. Play emits it at once, which is why the count is already 30 before
  // a frame has run.
  p->Emission().bursts = {ParticleBurst{0.0f, 30, 1, 0.0f}};
  p->Main().startLifetime = 0.5f;
  p->Main().looping = false;
  p->Main().duration = 1.0f;
  p->Play();
  EXPECT_EQ(p->ParticleCount(), 30);
  EXPECT_TRUE(p->IsPlaying());
  engine.RunFrames(29);  // 0.48 s
  EXPECT_EQ(p->ParticleCount(), 30);
  // Frames are 1/60 s, so 31 of them make about 0.517 s, past the 0.5 s lifetime. The checks sit
  // either side of frame 30, where rounding could decide the result.
  engine.RunFrames(2);
  EXPECT_EQ(p->ParticleCount(), 0);
  engine.RunFrames(40);  // past the duration: a non-looping system stops
  EXPECT_FALSE(p->IsPlaying());
  EXPECT_FALSE(p->IsAlive());
}

TEST(ParticleSystemTest, RateOverTimeEmitsItsRatePerSecondAndBurstsRepeatEachLoop) {
  Engine engine;
  ParticleSystem* p = MakeSystem();
  p->Emission().rateOverTime = 30;
  // Two cycles 0.1 s apart fire at 0.5 s and 0.6 s, both inside the one-second loop.
  p->Emission().bursts = {ParticleBurst{0.5f, 100, 2, 0.1f}};
  // The long lifetime and the high particle cap keep anything from dying or being refused, so the
  // count is the running total emitted.
  p->Main().startLifetime = 100.0f;
  p->Main().duration = 1.0f;
  p->Main().looping = true;
  p->Main().maxParticles = 100000;
  p->Play();
  engine.RunFrames(60);  // one second: 30 from the rate, 2 bursts of 100
  // 30 + 2 x 100 = 230, and twice that after the second loop. The tolerance of one per loop allows
  // for a particle falling just across a frame boundary.
  EXPECT_NEAR(p->ParticleCount(), 230, 1);
  engine.RunFrames(60);  // the second loop repeats both
  EXPECT_NEAR(p->ParticleCount(), 460, 2);
}

TEST(ParticleSystemTest, MaxParticlesCapsTheCount) {
  Engine engine;
  ParticleSystem* p = MakeSystem();
  p->Main().maxParticles = 10;
  // Emit works without Play and obeys the same cap: of 25 requested, 10 are kept.
  p->Emit(25);
  EXPECT_EQ(p->ParticleCount(), 10);
}

TEST(ParticleSystemTest, SpeedGravityAndSimulationSpaceMoveParticles) {
  Engine engine;
  ParticleSystem* p = MakeSystem();
  p->GetTransform().SetPosition(Vector3(5, 0, 0));
  p->Shape().shape = ParticleShapeType::Box;
  p->Shape().boxSize = Vector3::Zero();  // emit from the centre along +z
  p->Main().startSpeed = 2.0f;
  p->Main().startLifetime = 10.0f;
  p->Main().simulationSpace = ParticleSimulationSpace::World;
  p->Emit(1);
  p->Simulate(1.0f);
  // The start is (5,0,0), and one second at speed 2 along z gives (5,0,2). No gravity is applied
  // yet, so y stays 0.
  EXPECT_TRUE(Vector3::Approximately(p->WorldPosition(p->Particles()[0]), Vector3(5, 0, 2), 1e-4f));
  // World particles stay where they are when the system moves; local ones move with it.
  p->GetTransform().SetPosition(Vector3(0, 0, 0));
  EXPECT_TRUE(Vector3::Approximately(p->WorldPosition(p->Particles()[0]), Vector3(5, 0, 2), 1e-4f));
  p->Main().simulationSpace = ParticleSimulationSpace::Local;
  p->Main().gravityModifier = 1.0f;
  // The old particle was emitted for world space. Clearing it makes index 0 the new local one.
  p->Clear();
  p->Emit(1);
  p->Simulate(1.0f);
  const Vector3 local = p->WorldPosition(p->Particles()[0]);
  EXPECT_NEAR(local.z, 2.0f, 1e-4f);
  // The whole second is a single step in which gravity changes the velocity before the position
  // moves: 9.81 x 1 x 1. Exact motion would give about 4.9, so splitting Simulate into smaller
  // steps would change this value.
  EXPECT_NEAR(local.y, -9.81f, 1e-3f);
}

TEST(ParticleSystemTest, ColourAndSizeChangeOverLifetime) {
  Engine engine;
  ParticleSystem* p = MakeSystem();
  p->Main().startLifetime = 1.0f;
  // The start colour is picked between two ends, so both are set alike to remove the randomness.
  p->Main().startColor = p->Main().startColorMax = Color(1, 0, 0, 1);
  p->Main().startSize = 2.0f;
  p->OverLifetime().colorEnabled = true;
  p->OverLifetime().endColor = Color(1, 1, 1, 0);
  p->OverLifetime().sizeEnabled = true;
  p->OverLifetime().endSize = 0.5f;
  p->Emit(1);
  p->Simulate(0.5f);
  const Particle& particle = p->Particles()[0];
  EXPECT_NEAR(p->CurrentColor(particle).a, 0.5f, 1e-4f);
  EXPECT_NEAR(p->CurrentColor(particle).r, 1.0f, 1e-4f);
  // The end size is a factor on the start size, not a size itself. Halfway through life the factor
  // is 0.75, midway between 1 and 0.5, and 2 x 0.75 = 1.5.
  EXPECT_NEAR(p->CurrentSize(particle), 1.5f, 1e-4f);
}

TEST(ParticleSystemTest, PlayAndStopReachChildSystems) {
  Engine engine;
  ParticleSystem* parent = MakeSystem("Finish");
  ParticleSystem* child = MakeSystem("Sparks");
  child->GetTransform().SetParent(&parent->GetTransform());
  parent->Play();
  EXPECT_TRUE(child->IsPlaying());
  parent->Stop();
  EXPECT_FALSE(child->IsPlaying());
  // With false the call stays on the parent, so the child remains stopped from the Stop above.
  parent->Play(false);
  EXPECT_FALSE(child->IsPlaying());
}

TEST(ParticleSystemTest, SameSeedGivesTheSameParticles) {
  Engine engine;
  ParticleSystem* a = MakeSystem();
  ParticleSystem* b = MakeSystem();
  for (ParticleSystem* p : {a, b}) {
    // The seed is set before Emit because the random values are drawn during emission. The speed
    // range makes velocities differ between particles, so equal results show that both systems
    // drew the same sequence.
    p->SetRandomSeed(7);
    p->Main().startSpeed = ParticleRange(1.0f, 5.0f);
    p->Emit(10);
  }
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(a->Particles()[i].velocity, b->Particles()[i].velocity);
  }
}

class ParticleDrawTest : public RenderFixture {};

TEST_F(ParticleDrawTest, LiveParticlesAreDrawnAsCameraFacingQuads) {
  AddCamera();
  ParticleSystem* p = MakeSystem();
  p->Shape().shape = ParticleShapeType::Point;
  p->Main().startSpeed = 0.0f;
  p->Main().startSize = 1.0f;
  p->Main().startLifetime = 10.0f;
  // The material is copied first so that removing the texture and changing the blend mode do not
  // alter the default that other systems use.
  p->SetMaterial(Material::CopyOf(*ParticleSystem::DefaultMaterial()));
  p->GetMaterial()->SetMainTexture(nullptr);  // solid squares
  p->GetMaterial()->SetBlend(BlendMode::Additive);
  // With a point shape and no speed, both quads lie at the origin, where the camera looks, and
  // cover the centre pixel. Adding white to white stays at 255, so the overlap does not disturb
  // the colour check.
  p->Emit(2);
  const auto frame = Frame();
  EXPECT_TRUE(ColorNear(frame->GetPixel(c_width / 2, c_height / 2), Color32(255, 255, 255, 255)));
  EXPECT_EQ(renderer->LastStats().particles, 2);
  EXPECT_TRUE(ColorNear(frame->GetPixel(2, 2), Color32(0, 0, 0, 255)));
}

}  // namespace
}  // namespace engine::test
