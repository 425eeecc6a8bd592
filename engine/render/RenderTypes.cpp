/*
 * Tells the global type registry the names and numbers of the renderer's enums, then its asset and
 * component types.
 */
#include "engine/render/RenderTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace engine {

void RegisterRenderTypes() {
  TypeRegistry& registry = TypeRegistry::Global();
  // The name and number pairs here are written by hand, so a change to one of these enums has to
  // be repeated in its list.
  registry.RegisterEnum<ShaderKind>("engine.ShaderKind", {{"Lit", 0}, {"Unlit", 1}, {"Skybox", 2}, {"Particle", 3}});
  registry.RegisterEnum<BlendMode>("engine.BlendMode", {{"Opaque", 0}, {"Transparent", 1}, {"Additive", 2}});
  registry.RegisterEnum<LightType>("engine.LightType", {{"Directional", 0}, {"Point", 1}});
  registry.RegisterEnum<ParticleSimulationSpace>("engine.ParticleSimulationSpace", {{"Local", 0}, {"World", 1}});
  registry.RegisterEnum<ParticleShapeType>(
      "engine.ParticleShapeType", {{"Sphere", 0}, {"Hemisphere", 1}, {"Cone", 2}, {"Box", 3}, {"Point", 4}});
  registry.Register<MaterialAsset>();
  // The abstract base describes the serialized material, colour and sorting order that mesh
  // renderers and particle systems share.
  registry.Register<Renderer>();
  registry.Register<MeshRenderer>();
  registry.Register<ParticleSystem>();
  registry.Register<Light>();
}

}  // namespace engine
