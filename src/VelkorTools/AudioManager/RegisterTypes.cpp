/*
 * Fills the global type registry with the audio enums and components, which the manager needs to
 * turn enum values into sound IDs.
 */
#include "VelkorTools/AudioManager/RegisterTypes.h"

#include "VelkorTools/AudioManager/AudioData.h"
#include "VelkorTools/AudioManager/AudioManager.h"
#include "VelkorTools/AudioManager/AudioObject.h"
#include "VelkorTools/AudioManager/Channels.h"
#include "VelkorTools/AudioManager/DemoSounds.h"
#include "VelkorTools/AudioManager/ExampleUIManager.h"
#include "engine/audio/AudioTypes.h"
#include "engine/reflect/TypeRegistry.h"

namespace VelkorTools::AudioManager {

void RegisterTypes() {
  engine::TypeRegistry& registry = engine::TypeRegistry::Global();
  engine::RegisterAudioTypes();
  registry.RegisterEnum<Channels>("VelkorTools.AudioManager.Channels", {{"SFX", 0}, {"Music", 1}});
  // These names double as audio data IDs: SFX::PowerUp has value 1 and so asks for the sound
  // "PowerUp". Without its entry here, the manager would search for "1" instead.
  registry.RegisterEnum<SFX>("VelkorTools.AudioManager.SFX", {{"Laser", 0}, {"PowerUp", 1}});
  registry.RegisterEnum<Music>("VelkorTools.AudioManager.Music", {{"Music_1", 0}, {"Music_2", 1}});
  registry.Register<AudioData>();
  registry.Register<AudioObject>();
  registry.Register<AudioManager>();
  registry.Register<ExampleUIManager>();
}

}  // namespace VelkorTools::AudioManager
