// The audio manager: pools built at wake and reused in rotation, the 999 sentinel and the volume rules,
// lookups by ID and by enum value with their messages, shuffle orders, the search of pause, resume and
// stop, muting, and a manager made on first access.
#include <algorithm>
#include <map>
#include <set>

#include "VelkorTools/AudioManager/DemoSounds.h"
#include "engine/core/Transform.h"
#include "tests/src/VelkorTools/AudioManager/AudioFixture.h"

namespace {

using namespace audio_test;
using engine::LogCapture;
using engine::LogType;
using VelkorTools::AudioManager::Music;
using VelkorTools::AudioManager::SFX;

// The tests build a manager from channel set-ups, play sounds through it and inspect the pooled
// sources. A play takes the object at the front of its channel's pool and moves it to the back, so
// the front is the one triggered longest ago; pause, resume and stop search in that same order.
// PoolObjects sorts by creation instead, which gives the tests fixed names for the objects while
// the rotation moves on. This constant, passed as volume or pitch, means "use the value stored in
// the data".
constexpr float c_data = AudioObject::c_dataValue;

class AudioManagerTest : public AudioFixture {};

TEST_F(AudioManagerTest, PoolsAreNamedPerChannelAndTheirSizeIsClamped) {
  struct Case {
    int asked;
    size_t built;
  };
  // The size is held between 1 and 999: 0 and -3 both give one object, and 5000 gives 999.
  for (const Case& c : std::vector<Case>{{0, 1}, {-3, 1}, {2, 2}, {5000, 999}}) {
    SCOPED_TRACE(c.asked);
    // Each case needs a manager of its own, so the static reference to the previous one must go
    // first.
    AudioManager::ResetStaticStateForTests();
    AudioManager* manager = Manager({ChannelOf("FX", c.asked, {Data("Zap")})});
    ASSERT_EQ(manager->Pools().size(), 1u);
    // Sorted by creation, so front and back are the lowest and highest number whatever the
    // rotation.
    const std::vector<AudioObject*> objects = PoolObjects(*manager, 0);
    ASSERT_EQ(objects.size(), c.built);
    EXPECT_EQ(objects.front()->GetSceneObject().Name(), "FX_1");
    EXPECT_EQ(objects.back()->GetSceneObject().Name(), "FX_" + std::to_string(c.built));
    // The hierarchy is manager, then one object per channel, then the pooled objects.
    engine::Transform* channelObject = objects.front()->GetTransform().Parent();
    ASSERT_NE(channelObject, nullptr);
    EXPECT_EQ(channelObject->GetSceneObject().Name(), "FX");
    EXPECT_EQ(channelObject->Parent(), &manager->GetTransform());
    EXPECT_EQ(manager->AllAudioObjects().size(), c.built);
    // Removes the pool together with its manager, since the objects hang below it.
    engine::Object::DestroyImmediate(&manager->GetSceneObject());
  }
}

TEST_F(AudioManagerTest, AChannelWithoutSoundsIsWarnedAboutAndGetsNoPool) {
  LogCapture log;
  AudioData* theme = Data("Theme", Channels::Music);
  AudioManager* manager = Manager({ChannelOf("Empty", 4, {}), ChannelOf("Music", 1, {theme})});
  EXPECT_TRUE(log.Contains(LogType::Warning, "Channel \"Empty\" has no AudioData"));
  // Pools are numbered without the skipped channels: Music is the second channel set up but pool
  // 0. An index into channelsData can't be used for Pools().
  ASSERT_EQ(manager->Pools().size(), 1u);
  EXPECT_EQ(manager->Pools()[0].channel, Channels::Music);
  manager->Play("Theme");
  EXPECT_TRUE(PoolObjects(*manager, 0)[0]->Source()->IsPlaying());
}

TEST_F(AudioManagerTest, TheTriggeredLongestAgoPlaysOnceEveryObjectHasPlayed) {
  AudioData* a = Data("A");
  AudioData* b = Data("B");
  AudioData* c = Data("C");
  AudioManager* manager = Manager({ChannelOf("SFX", 2, {a, b, c})});
  const std::vector<AudioObject*> pool = PoolObjects(*manager, 0);
  // With two objects, A takes the first and B the second, which brings the first back to the front
  // for C.
  manager->Play(a);
  manager->Play(b);
  EXPECT_EQ(pool[0]->CurrentAudioData(), a);
  EXPECT_EQ(pool[1]->CurrentAudioData(), b);
  manager->Play(c);
  // No frame has run, so A was still sounding: a busy object is taken over, not passed by.
  EXPECT_EQ(pool[0]->CurrentAudioData(), c) << "the third sound takes the first object again";
  EXPECT_EQ(pool[1]->CurrentAudioData(), b);
  EXPECT_TRUE(pool[1]->Source()->IsPlaying());
  EXPECT_EQ(pool[0]->Source()->Clip()->Name(), "C.clip");
}

TEST_F(AudioManagerTest, TheSentinelTakesTheDatasVolumeAndPitch) {
  AudioData* sound = Data("Chime");
  // A stored volume of 0.5 and a ratio of 0.8 make the two factors easy to tell apart in the
  // results.
  sound->volume = 0.5f;
  sound->volumeRatio = 0.8f;
  sound->pitch = 1.5f;
  AudioManager* manager = Manager({ChannelOf("SFX", 1, {sound})}, 1.0f);
  engine::AudioSource* source = PoolObjects(*manager, 0)[0]->Source();
  struct Case {
    float volume, pitch, expectedVolume, expectedPitch, global;
  };
  // The source gets volume times ratio times global volume. With the sentinel that is 0.5 × 0.8 ×
  // 1 = 0.4; a passed 1.0 replaces the 0.5 but not the ratio and gives 0.8; the sentinel at a
  // global 0.5 gives 0.2. Pitch is taken as passed or stored, with no factor, and each of the two
  // can use the sentinel without the other.
  const std::vector<Case> cases = {
      {c_data, c_data, 0.4f, 1.5f, 1.0f}, {1.0f, 2.0f, 0.8f, 2.0f, 1.0f}, {c_data, 1.0f, 0.2f, 1.0f, 0.5f},
      {1.0f, c_data, 0.0f, 1.5f, 0.0f},  // the global volume a scene leaves at 0 silences everything
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.volume) + ", " + std::to_string(c.pitch));
    manager->globalVolume = c.global;
    source->Stop();  // with override off, a clip still playing would go on undisturbed
    manager->Play(sound, c.volume, c.pitch);
    EXPECT_NEAR(source->Volume(), c.expectedVolume, 1e-6f);
    EXPECT_FLOAT_EQ(source->Pitch(), c.expectedPitch);
  }
}

TEST_F(AudioManagerTest, TheDataSetsLoopPlayOnAwakeAndSpatialBlendOfTheSource) {
  AudioData* loop = Data("Loop", Channels::Music);
  loop->loop = true;
  loop->playOnAwake = true;
  AudioManager* manager = Manager({ChannelOf("Music", 1, {loop})});
  manager->Play(loop);
  engine::AudioSource* source = PoolObjects(*manager, 0)[0]->Source();
  EXPECT_TRUE(source->Loop());
  EXPECT_TRUE(source->PlayOnAwake());
  // 25 frames of 0.1 seconds are 2.5 seconds, more than twice the length of the one-second clip.
  Frames(25);
  EXPECT_TRUE(source->IsPlaying()) << "a looping sound goes round";
}

TEST_F(AudioManagerTest, NamesEnumValuesAndDataThatAreNotFoundWarnWithTheirOwnMessage) {
  AudioData* laser = Data("Laser");
  AudioData* orphan = Data("Orphan", Channels::Music);  // no pool plays music here
  AudioManager* manager = Manager({ChannelOf("SFX", 1, {laser})});
  AudioObject* world = engine::SceneObject::Create("World")->AddComponent<AudioObject>();
  struct Case {
    std::function<void()> call;
    std::string message;
  };
  // The wording depends on the kind of argument: enum value, ID or data. An enum value without a
  // name is printed as its number, here 7. IDs must match exactly, so the trailing space in "Laser
  // " is enough to miss, and it shows as a double space in the message. For pause, resume and stop
  // by data, a sound that exists but was never played also counts as not found.
  const std::vector<Case> cases = {
      {[&] { manager->Play(SFX::PowerUp); }, "(Play) PowerUp AudioData was not found or is not an audio enum value."},
      {[&] { manager->Play(static_cast<SFX>(7)); }, "(Play) 7 AudioData was not found or is not an audio enum value."},
      {[&] { manager->Play("Laser "); }, "(Play) Laser  AudioData ID was not found."},
      {[&] { manager->Play(orphan); }, "(Play) Orphan AudioData was not found."},
      {[&] { manager->PlaySpatialized(SFX::PowerUp, world); },
       "(Play Spatialized) PowerUp AudioData was not found or is not an audio enum value."},
      {[&] { manager->PlaySpatialized("Nope", world); }, "(Play Spatialized) Nope AudioData ID was not found."},
      {[&] { manager->Pause(Music::Music_1); }, "(Pause) Music_1 AudioData was not found or is not an audio enum value."},
      {[&] { manager->Resume(Music::Music_1); }, "(Resume) Music_1 AudioData was not found or is not an audio enum value."},
      {[&] { manager->Stops(Music::Music_2); }, "(Stop) Music_2 AudioData was not found or is not an audio enum value."},
      {[&] { manager->Pause("Nope"); }, "(Pause) Nope AudioData ID was not found."},
      {[&] { manager->Resume("Nope"); }, "(Resume) Nope AudioData ID was not found."},
      {[&] { manager->Stop("Nope"); }, "(Stop) Nope AudioData ID was not found."},
      {[&] { manager->Pause(laser); }, "(Pause) Laser AudioData was not found or was not currently playing."},
      {[&] { manager->Resume(orphan); }, "(Resume) Orphan AudioData was not found or was not currently playing."},
      {[&] { manager->Stop(orphan); }, "(Stop) Orphan AudioData was not found or was not currently playing."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // A capture per case, so that its entries belong to this call alone.
    LogCapture log;
    c.call();
    // Exactly one line: a failed lookup must not go on and set off a second message further down.
    ASSERT_EQ(log.Entries().size(), 1u);
    EXPECT_EQ(log.Entries()[0].type, LogType::Warning);
    EXPECT_EQ(log.Entries()[0].message, c.message);
  }
  // The failed positional plays returned before giving the object any data.
  EXPECT_EQ(world->CurrentAudioData(), nullptr) << "nothing was played";
  // The data forms name the data as the line's context.
  LogCapture log;
  manager->Stop(orphan);
  // Lets a reader of the log get from the message to the asset it is about.
  EXPECT_EQ(log.Entries().at(0).contextName, "Orphan");
}

TEST_F(AudioManagerTest, IdsHaveUnderscoresForSpacesAndEnumValuesNameThem) {
  // The space matters: the ID is the asset name with each space turned into an underscore, which
  // is the form an enum value's name can have.
  AudioData* boom = Data("Big Boom");
  AudioData* laser = Data("Laser");
  AudioManager* manager = Manager({ChannelOf("SFX", 2, {boom, laser})});
  EXPECT_EQ(boom->ID(), "Big_Boom");
  LogCapture log;
  manager->Play("Big Boom");
  EXPECT_EQ(log.Count(LogType::Warning), 1) << "the asset name is not the ID";
  manager->Play("Big_Boom");
  manager->Play(SFX::Laser);
  // Still the one warning from before, so both later calls found their sound.
  EXPECT_EQ(log.Count(LogType::Warning), 1);
  const std::vector<AudioObject*> pool = PoolObjects(*manager, 0);
  EXPECT_EQ(pool[0]->CurrentAudioData(), boom);
  // The failed play took no object out of the rotation: Big_Boom got the first and Laser the
  // second.
  EXPECT_EQ(pool[1]->CurrentAudioData(), laser);
}

// The single pooled object makes the second play land on the source that is still playing the same
// clip.
TEST_F(AudioManagerTest, OverrideDecidesWhetherAPlayingClipRestarts) {
  for (const bool canOverride : {false, true}) {
    SCOPED_TRACE(canOverride);
    AudioManager::ResetStaticStateForTests();
    AudioData* hum = Data("Hum");
    AudioManager* manager = Manager({ChannelOf("SFX", 1, {hum}, canOverride)});
    engine::AudioSource* source = PoolObjects(*manager, 0)[0]->Source();
    manager->Play(hum);
    // 5 frames of 0.1 seconds bring the one-second clip to 0.5, halfway through.
    Frames(5);
    manager->Play(hum, 0.3f, c_data);
    // With override the clip starts again at 0 with the passed volume of 0.3. Without it the
    // second play changes nothing: the time stays at 0.5 and the volume at 1.0.
    EXPECT_NEAR(source->Time(), canOverride ? 0.0f : 0.5f, 1e-4f);
    EXPECT_NEAR(source->Volume(), canOverride ? 0.3f : 1.0f, 1e-6f) << "an undisturbed sound keeps its volume too";
    engine::Object::DestroyImmediate(&manager->GetSceneObject());
  }
}

// Clips a multi sound plays, in order, over `plays` plays.
std::vector<std::string> PlayedClips(AudioManager& manager, AudioData* sound, int plays) {
  std::vector<std::string> clips;
  // Taken once before the loop, which holds for a pool of one object; in a larger pool each play
  // would use another source.
  engine::AudioSource* source = manager.Pools()[0].audioObjects.front()->Source();
  for (int i = 0; i < plays; ++i) {
    // A clip still playing could hold back the next play where override is off, so each play
    // starts from a stopped source.
    source->Stop();
    manager.Play(sound);
    clips.push_back(source->Clip() ? source->Clip()->Name() : "");
  }
  return clips;
}

TEST_F(AudioManagerTest, MultiSoundsPickTheirClipsByShuffleMode) {
  using Mode = AudioData::ShuffleModes;
  // The mode is left at its default, which goes through the list in order and wraps round: five
  // plays of three clips end on o1.
  AudioData* order = Data("Order");
  order->multi = true;
  // Data() has also set a single clip, "Order.clip". It is missing from the expected lists because
  // a multi sound draws from audioClips alone.
  order->audioClips = {Clip("o0"), Clip("o1"), Clip("o2")};
  // With two clips and no immediate repeat, the next one is always the other, so the order has to
  // alternate whichever comes first.
  AudioData* twoNoRepeat = Data("Two");
  twoNoRepeat->multi = true;
  twoNoRepeat->shuffleMode = Mode::RandomWithoutRepetitions;
  twoNoRepeat->audioClips = {Clip("t0"), Clip("t1")};
  // Leaving out the clip played last would leave nothing to choose from here, so a single clip has
  // to be allowed to repeat.
  AudioData* oneNoRepeat = Data("One");
  oneNoRepeat->multi = true;
  oneNoRepeat->shuffleMode = Mode::RandomWithoutRepetitions;
  oneNoRepeat->audioClips = {Clip("solo")};
  AudioData* random = Data("Random");
  random->multi = true;
  random->shuffleMode = Mode::Random;
  random->audioClips = {Clip("r0"), Clip("r1"), Clip("r2")};
  AudioManager* manager = Manager({ChannelOf("SFX", 1, {order, twoNoRepeat, oneNoRepeat, random})});

  EXPECT_EQ(PlayedClips(*manager, order, 5), (std::vector<std::string>{"o0", "o1", "o2", "o0", "o1"}));
  const std::vector<std::string> alternating = PlayedClips(*manager, twoNoRepeat, 6);
  for (size_t i = 1; i < alternating.size(); ++i) EXPECT_NE(alternating[i], alternating[i - 1]) << i;
  EXPECT_EQ(PlayedClips(*manager, oneNoRepeat, 3), (std::vector<std::string>{"solo", "solo", "solo"}))
      << "a single clip plays again instead of running the pool dry";
  // The fixture's fixed random seed makes these draws the same on each run. By chance alone, 30
  // draws from three clips would miss one about once in 60,000 runs.
  const std::vector<std::string> randomClips = PlayedClips(*manager, random, 30);
  const std::set<std::string> distinct(randomClips.begin(), randomClips.end());
  EXPECT_EQ(distinct, (std::set<std::string>{"r0", "r1", "r2"}));
}

TEST_F(AudioManagerTest, AMultiSoundWithoutClipsIsAnErrorAndPlaysNothing) {
  AudioData* empty = Data("Hollow");
  empty->multi = true;
  AudioData* other = Data("Other");
  AudioManager* manager = Manager({ChannelOf("SFX", 1, {empty, other})});
  engine::AudioSource* source = PoolObjects(*manager, 0)[0]->Source();
  // Leaves the source stopped but with a clip from this play, so the failed play below would be
  // noticed if it simply started whatever the source still held.
  manager->Play(other);
  source->Stop();
  LogCapture log;
  manager->Play(empty);
  EXPECT_TRUE(log.Contains(LogType::Error, "\"Hollow\" AudioData is multi but has no audio clips"));
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioManagerTest, PauseResumeAndStopActOnTheOldestObjectThatLastPlayedTheSound) {
  // 0.3 seconds long, so it is over within the 5 frames, or 0.5 seconds, run below.
  AudioData* shortSound = Data("Short", Channels::SFX, 0.3f);
  AudioData* other = Data("Other");
  AudioManager* manager = Manager({ChannelOf("SFX", 3, {shortSound, other})});
  const std::vector<AudioObject*> pool = PoolObjects(*manager, 0);
  manager->Play(shortSound);  // object 1
  Frames(5);                  // ... which has finished
  manager->Play(shortSound);  // object 2
  EXPECT_FALSE(pool[0]->Source()->IsPlaying());
  EXPECT_TRUE(pool[1]->Source()->IsPlaying());

  LogCapture log;
  manager->Stop(shortSound);
  // The search goes by the data an object last played, not by whether it is sounding. It starts
  // with the object triggered longest ago, finds object 1 and ends there, so the newer object
  // plays on.
  EXPECT_TRUE(pool[1]->Source()->IsPlaying()) << "the older, idle object was found and nothing was stopped";
  manager->Pause("Short");
  EXPECT_TRUE(pool[1]->Source()->IsPlaying());
  // Acting on an idle object counts as found, so no message is given either.
  EXPECT_EQ(log.Count(LogType::Warning), 0);

  // Once the newer object is the oldest holder of the sound, it gets the actions.
  manager->Play(other);  // object 3
  manager->Play(other);  // object 1 again: it no longer holds "Short"
  // Object 1 now holds "Other", which leaves object 2 as the first and only match.
  manager->Pause(shortSound);
  EXPECT_TRUE(pool[1]->Source()->IsPaused());
  Frames(1);
  const float pausedAt = pool[1]->Source()->Time();
  manager->Resume(shortSound);
  EXPECT_TRUE(pool[1]->Source()->IsPlaying());
  EXPECT_FLOAT_EQ(pool[1]->Source()->Time(), pausedAt) << "a paused sound goes on from where it was";
  manager->Stop("Short");
  EXPECT_FALSE(pool[1]->Source()->IsPlaying());
  // Stop leaves the data on the object, so Resume can still find it; the position is lost and the
  // clip begins at 0.
  manager->Resume(shortSound);
  EXPECT_TRUE(pool[1]->Source()->IsPlaying()) << "a stopped sound starts again";
  EXPECT_FLOAT_EQ(pool[1]->Source()->Time(), 0.0f);
}

TEST_F(AudioManagerTest, ChangeVolumeClampsAndReachesPlayingAndPausedSoundsOnly) {
  // The ratio of 0.5 shows that a change of the global volume keeps both the volume passed at play
  // and the data's ratio.
  AudioData* a = Data("A");
  a->volumeRatio = 0.5f;
  AudioData* b = Data("B");
  AudioData* c = Data("C");
  AudioManager* manager = Manager({ChannelOf("SFX", 3, {a, b, c})}, 1.0f);
  const std::vector<AudioObject*> pool = PoolObjects(*manager, 0);
  manager->Play(a, 0.8f, c_data);  // playing: 0.8 × 0.5 × 1
  manager->Play(b);                // paused
  manager->Pause(b);
  manager->Play(c);  // stopped
  pool[2]->Source()->Stop();
  // The value asked for, the global volume after clamping, and the resulting volumes of the
  // playing and the paused source.
  struct Case {
    float asked, global, playing, paused;
  };
  // The global volume is held between 0 and 1, so 1.5 acts as 1 and -1 as 0. At 0.5 the playing
  // sound gets 0.8 × 0.5 × 0.5 = 0.2 and the paused one 1 × 0.5 = 0.5.
  for (const Case& k : std::vector<Case>{{1.5f, 1.0f, 0.4f, 1.0f}, {0.5f, 0.5f, 0.2f, 0.5f}, {-1.0f, 0.0f, 0.0f, 0.0f}}) {
    SCOPED_TRACE(k.asked);
    manager->ChangeVolume(k.asked);
    EXPECT_FLOAT_EQ(manager->globalVolume, k.global);
    EXPECT_NEAR(pool[0]->Source()->Volume(), k.playing, 1e-6f);
    EXPECT_NEAR(pool[1]->Source()->Volume(), k.paused, 1e-6f);
    EXPECT_FLOAT_EQ(pool[2]->Source()->Volume(), 1.0f) << "an idle source takes the volume at its next play";
  }
  // Coming from a global volume of 0, this works because the volume is worked out anew from the
  // play's own values; scaling the source's current 0 would leave it silent for good.
  manager->ChangeVolume(0.25f);
  manager->Resume(b);
  EXPECT_NEAR(pool[1]->Source()->Volume(), 0.25f, 1e-6f) << "the resumed sound comes back at the new volume";
}

TEST_F(AudioManagerTest, MuteActsPerChannelAndStopAllOnEveryObject) {
  AudioData* shot = Data("Shot");
  AudioData* theme = Data("Theme", Channels::Music);
  AudioManager* manager = Manager({ChannelOf("SFX", 2, {shot}), ChannelOf("Music", 1, {theme})});
  manager->Play(shot);
  manager->Play(theme);
  // The object just played has moved to the back, so with two objects back() is the one sounding.
  AudioObject* sfx = manager->Pools()[0].audioObjects.back().Get();
  AudioObject* music = manager->Pools()[1].audioObjects.front().Get();
  manager->Mute(Channels::Music, true);
  EXPECT_TRUE(music->Source()->Mute());
  // Muting one channel must leave the others audible.
  EXPECT_FALSE(sfx->Source()->Mute());
  manager->MuteAllChannels(true);
  EXPECT_TRUE(sfx->Source()->Mute());
  manager->MuteAllChannels(false);
  // The call for all channels also lifts the mute that was set for Music alone.
  EXPECT_FALSE(music->Source()->Mute());
  manager->StopAll();
  EXPECT_FALSE(sfx->Source()->IsPlaying());
  EXPECT_FALSE(music->Source()->IsPlaying());
}

TEST_F(AudioManagerTest, PositionalSoundsJoinTheManagerOnTheirFirstPlay) {
  AudioData* hiss = Data("Hiss");
  hiss->spatialBlend = 1.0f;
  AudioManager* manager = Manager({ChannelOf("SFX", 1, {hiss})});
  // It belongs to no pool and has no channel or data yet; the manager learns of it when it is
  // passed to PlaySpatialized.
  AudioObject* world = engine::SceneObject::Create("Snake")->AddComponent<AudioObject>();
  LogCapture log;
  manager->PlaySpatialized("Hiss", world);
  EXPECT_EQ(log.Count(LogType::Warning), 0);
  EXPECT_TRUE(world->Source()->IsPlaying());
  EXPECT_FLOAT_EQ(world->Source()->SpatialBlend(), 1.0f);
  manager->Mute(Channels::SFX, true);
  EXPECT_TRUE(world->Source()->Mute()) << "the world object joined the manager's objects";
  // The one pooled object and the world object.
  EXPECT_EQ(manager->AllAudioObjects().size(), 2u);

  // A positional sound played on a pool is warned about, and still plays.
  manager->Play(hiss);
  EXPECT_TRUE(log.Contains(LogType::Warning, "You are currently playing a spatialized audio (Hiss) without using the "
                                             "method \"PlaySpatialized\" which can result in weird and unwanted audio "
                                             "behaviours."));
  // The warning doesn't stop the play.
  EXPECT_TRUE(manager->Pools()[0].audioObjects.front()->Source()->IsPlaying());

  // An object playing without a sound is an error.
  AudioObject* silent = engine::SceneObject::Create("Silent")->AddComponent<AudioObject>();
  // Called on the object itself, past the manager, with both values asking for data that isn't
  // there.
  silent->Play(c_data, c_data);
  EXPECT_TRUE(log.Contains(LogType::Error, "there is no AudioData attached to \"Silent\" AudioObject. Can't play audio."));
}

TEST_F(AudioManagerTest, AManagerMadeOnFirstAccessHasNoSoundsButPositionalPlayStillSounds) {
  AudioData* sound = Data("Laser");
  AudioObject* world = engine::SceneObject::Create("Gun")->AddComponent<AudioObject>();
  // Without a manager there is nothing to join, and Setup must cope with that instead of creating
  // one.
  world->Setup(Channels::SFX);
  EXPECT_EQ(AudioManager::InstanceIfAlive(), nullptr) << "an object's set-up never makes a manager";

  // Instance makes the manager when there is none, on an object named after the type, with no
  // channels set up.
  AudioManager* manager = AudioManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetSceneObject().Name(), "VelkorTools.AudioManager.AudioManager");
  EXPECT_TRUE(manager->Pools().empty());
  // Positional sounds would be silent at this volume, which is why the test raises it before
  // playing one.
  EXPECT_FLOAT_EQ(manager->globalVolume, 0.0f);
  LogCapture log;
  manager->Play(SFX::Laser);
  manager->Play("Laser");
  manager->Play(sound);
  // One warning each for the enum value, the ID and the data. A manager without pools reports a
  // miss just as a filled one does.
  EXPECT_EQ(log.Count(LogType::Warning), 3);
  EXPECT_EQ(world->CurrentAudioData(), nullptr);

  manager->ChangeVolume(1.0f);
  // The data is passed directly and the object brings its own source, so neither a lookup nor a
  // pool is needed.
  manager->PlaySpatialized(sound, world);
  EXPECT_TRUE(world->Source()->IsPlaying());
  EXPECT_FLOAT_EQ(world->Source()->Volume(), 1.0f);
}

TEST_F(AudioManagerTest, AnObjectWithASoundSetInTheSceneJoinsTheManagerWhenItStarts) {
  AudioData* theme = Data("Theme", Channels::Music);
  AudioManager* manager = Manager({ChannelOf("Music", 1, {theme})});
  AudioObject* radio = engine::SceneObject::Create("Radio")->AddComponent<AudioObject>();
  // Set as a scene file would set it, with no call to Play or Setup; joining is left to the
  // object's own start.
  radio->currentAudioData = theme;
  Frames(1);
  // The channel was never set by hand; it is taken over from the data.
  EXPECT_EQ(radio->channel, Channels::Music);
  // The pooled object and the radio, which from here on is among the manager's own objects.
  EXPECT_EQ(manager->AllAudioObjects().size(), 2u);
}

}  // namespace
