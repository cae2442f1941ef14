/*
 * Plays sounds through the shell's pool, music and interface components and checks them by
 * counting playing sources and reading volumes. Tests move time with Step and StepSeconds, so
 * cooldowns and fades can be caught partway. PlayingCount() takes in every AudioSource in the
 * scenes, so earlier sounds have to be silenced before new ones are counted alone.
 */
#include "Engine/UI/Button.h"
#include "Shell/Game/Audio/AudioComponents.h"
#include "Shell/Game/Audio/AudioSetMusicComponent.h"
#include "Shell/Game/Audio/AudioSourcePool.h"
#include "Shell/Game/Common/GlobalEvents.h"
#include "Shell/Game/Sections/ActiveSections.h"
#include "tests/Shell/Support/ShellTest.h"
#include "tests/Shell/Support/TestSection.h"

namespace Saltwake::Game {
namespace {

class Sound : public ShellTest {
protected:
    static AudioSource& Source(std::string_view name) {
        return *Deref(Scenes::Find("Constants")->Find(name)).GetComponent<AudioSource>();
    }

    static int PlayingCount() {
        return static_cast<int>(
            std::ranges::count_if(Scenes::FindComponents<AudioSource>(), &AudioSource::IsPlaying));
    }
};

TEST_F(Sound, ThePoolHoldsToItsCooldownsAndItsSize) {
    const auto clip = Assets::Load<AudioClip>("Music/Theme");
    AudioSourcePool& pool = AudioSourcePool::Instance();
    // The plays come at 0, 0.3 and 0.6 seconds: the second falls within the 0.5 second cooldown,
    // the third after it, while the first is still sounding.
    for (const int expected : {1, 1, 2}) {
        pool.Play(clip, 1, 0.5f);
        EXPECT_EQ(PlayingCount(), expected);
        StepSeconds(0.3f);
    }
    // Brings the time since the last play to 0.6 seconds, so its cooldown cannot hold back the
    // burst.
    StepSeconds(0.3f);
    for (int play = 0; play < 12; ++play) pool.Play(clip);
    EXPECT_EQ(PlayingCount(), AudioSourcePool::MaxSources);
    GEvent::Call(GlobalEvents::Restart);
    EXPECT_EQ(PlayingCount(), 0);
    Step();
    EXPECT_TRUE(pool.Get());

    EXPECT_FLOAT_EQ(AudioSourcePool::CalcSfxVolume({0, 0}, {15, 0}), 0.25f);
    EXPECT_EQ(AudioSourcePool::CalcSfxVolume({0, 0}, {0, 29}), 0);
    EXPECT_FLOAT_EQ(AudioSourcePool::CalcSfxVolumeWithCamera({99, 0}, 0.5f), 0.25f);
}

TEST_F(Sound, ScenesCrossFadeTheirMusicOnceTheWorldIsReady) {
    Spawn(R"({"AudioSetMusicComponent": "Music/Theme"})");
    Step(3);
    EXPECT_EQ(PlayingCount(), 0);
    const auto world = New<TestSection>();
    world->SetInitialized(true);
    ActiveSections::AddSection(SectionName::World, *world);
    StepSeconds(1.5f);
    // Half volume after 1.5 seconds; the two further seconds let the fade finish before the next
    // scene starts its own.
    EXPECT_NEAR(Source("MUSIC-1").Volume(), 0.5f, 0.02f);
    StepSeconds(2);

    const auto second =
        Spawn(R"({"AudioSetMusicComponent": {"musicClip": "Music/Theme", "volume": 0.5, "time": 2}})");
    StepSeconds(0.5f);
    EXPECT_NEAR(Source("MUSIC-0").Volume(), 0.25f, 0.02f);
    EXPECT_NEAR(Source("MUSIC-1").Volume(), 0.25f, 0.02f);
    // By 1.1 seconds the older source has faded out and stopped, so just the new music counts.
    StepSeconds(0.6f);
    EXPECT_EQ(PlayingCount(), 1);
    second->Destroy();
    StepSeconds(0.3f);
    EXPECT_EQ(PlayingCount(), 0);
}

TEST_F(Sound, InterfaceSoundsComeFromTheirOwnOrTheSharedClipAndFadesEndThemselves) {
    const auto panel = Spawn(R"({"ParentAudioComponent": {"clip": "SFX/UI/sfx_ui_click"},
        "+Shared": {"Button": {}, "AudioButtonUIComponent": {"useParentAudioComponent": true,
                                                              "UseClipLengthAsCooldown": true}},
        "+Silent": {"Button": {}, "AudioButtonUIComponent": {}}})");
    const auto press = [&](std::string_view name) {
        Deref(panel->Find(name)).GetComponent<Button>()->Click();
    };
    press("Silent");
    EXPECT_EQ(PlayingCount(), 0) << "a button without a clip of its own";
    // The clip comes from the ParentAudioComponent on the panel above the button.
    press("Shared");
    press("Shared");
    EXPECT_EQ(PlayingCount(), 1) << "the clip's length keeps clicks from overlapping";
    // The click's cooldown lasts, and the rest play another clip.
    GEvent::Call(GlobalEvents::Restart);
    Step();

    const auto chime = Spawn(R"({"PlayOneShotComponent": {"clip": "Music/Theme", "overrideVolume": 1}})");
    Step();
    EXPECT_EQ(PlayingCount(), 1) << "it sounds when it starts";
    const auto reopened = Spawn(R"({"AudioUIComponent": {"clip": "Music/Theme"}})");
    EXPECT_EQ(PlayingCount(), 2) << "it sounds when it is shown";
    for (const auto& object : {chime, reopened}) object->SetActive(false);
    // Clears the sounds so far, so the one counted after reactivation can only be the
    // AudioUIComponent's.
    GEvent::Call(GlobalEvents::Restart);
    Step();
    for (const auto& object : {chime, reopened}) object->SetActive(true);
    EXPECT_EQ(PlayingCount(), 1) << "the one-shot sounds again only when asked to";

    const auto faded = Spawn(R"({"AudioSource": {}, "AudioSourceFaderComponent": {"to": 0.8, "time": 1}})");
    // A rise to 0.8 over one second gives 0.4 halfway. At 1.1 seconds the volume must have stopped
    // at the target and the fader must have removed itself.
    StepSeconds(0.5f);
    EXPECT_NEAR(faded->GetComponent<AudioSource>()->Volume(), 0.4f, 0.03f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(faded->GetComponent<AudioSource>()->Volume(), 0.8f);
    EXPECT_FALSE(faded->GetComponent<AudioSourceFaderComponent>());
}

} // namespace

} // namespace Saltwake::Game
