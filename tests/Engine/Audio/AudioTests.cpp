/*
 * Plays generated sine tones through the audio module and measures what comes out of the mixer or
 * how long it lasts. Tone writes a file and loads it as a clip, NewSource spawns something to play
 * it, and Listen turns the captured mix into decibels. ExpectLasts needs no mix, so it also serves
 * the runs without sound. Several levels follow from the tones' known amplitude and from their
 * starting in step with each other. The last tests run in child processes, because OpenAL reads
 * its settings once.
 */
#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioModule.h"
#include "Engine/Audio/AudioOutput.h"
#include "Engine/Audio/AudioSource.h"
#include "Engine/Platform/Files.h"
#include "Engine/Platform/Folders.h"
#include "tests/Engine/Support/EngineTest.h"
#include "tests/Engine/Support/EnvironmentVariable.h"

#include <sndfile.h>

namespace Saltwake::Engine {
namespace {

constexpr int SampleRate = AudioOutput::MemorySampleRate;
constexpr float Amplitude = 0.25f;
// Anything quieter than this counts as silent.
constexpr float Silence = -90;

/// Loudness in decibels, relative to the tone as it is in its file.
struct Levels {
    float Left;
    float Right;
};

class AudioTest : public EngineTest {
protected:
    explicit AudioTest(SoundMode sound = SoundMode::Memory) : EngineTest(DisplayMode::None, sound) {}

    /// Writes a sine tone, such as "Hum.wav", and loads it.
    Ref<AudioClip> Tone(const std::filesystem::path& name, float seconds, double hertz = 200,
                        int channels = 2) {
        // Written to the cache folder first because the sound library needs a real path; the bytes
        // are then copied in as content. The address is the bare stem, so two tones in one test
        // need different stems.
        const std::filesystem::path file = Folders::Cache() / name;
        SF_INFO info{.samplerate = SampleRate,
                     .channels = channels,
                     .format = name.extension() == ".ogg" ? SF_FORMAT_OGG | SF_FORMAT_VORBIS
                                                          : SF_FORMAT_WAV | SF_FORMAT_PCM_16};
        SNDFILE* output = sf_open(file.c_str(), SFM_WRITE, &info);
        std::vector<float> samples;
        // Puts the same value in every channel. Tones loop cleanly when they hold whole periods,
        // as 0.1 seconds of 200 Hz does with 20.
        for (int frame = 0; frame < std::lround(seconds * SampleRate); ++frame)
            samples.insert(samples.end(), channels,
                           Amplitude * std::sin(2 * std::numbers::pi * hertz * frame / SampleRate));
        // This call counts single samples, not frames.
        sf_write_float(output, samples.data(), std::ssize(samples));
        // Closing finishes the file, so it has to come before the file is read back.
        sf_close(output);
        Write(name.string(), Files::Read(file));
        return Assets::Load<AudioClip>(name.stem().string());
    }

    // The fields are any JSON the component accepts: an object, or just a clip's address in
    // quotes.
    AudioSource& NewSource(std::string_view fields = "{}") {
        return *Spawn(fmt::format(R"({{"AudioSource": {}}})", fields))->GetComponent<AudioSource>();
    }

    static Ref<AudioMixer> Mixer() { return Assets::Load<AudioMixer>("Audio/GlobalAudioMixer"); }

    /// Lets changes settle for two frames, and measures the next six.
    Levels Listen() {
        Step(2);
        // Throws away what was mixed while the changes settled.
        AudioModule::Instance().TakeMix();
        Step(6);
        const std::vector<float> mix = AudioModule::Instance().TakeMix();
        const auto level = [&](size_t channel) {
            // The tiny start value keeps the logarithm finite for silence, which then reads about
            // -105 dB or less, well under the Silence limit.
            float energy = 1e-12f;
            for (size_t index = channel; index < mix.size(); index += 2) energy += mix[index] * mix[index];
            // The mean square of the channel over that of a sine at full Amplitude, which is half
            // the amplitude squared. The tone as written gives 0 dB, and at half volume -6.
            return 10 * std::log10(energy / (mix.size() / 2.0f) / (Amplitude * Amplitude / 2));
        };
        return {level(0), level(1)};
    }

    // Call it right when the sound starts, or with the time that remains. It allows 0.05 seconds
    // either way: 0.5 seconds must still play at 0.45 and be over at 0.55.
    void ExpectLasts(const AudioSource& source, float seconds) {
        EXPECT_TRUE(source.IsPlaying());
        StepSeconds(seconds - 0.05f);
        EXPECT_TRUE(source.IsPlaying());
        StepSeconds(0.1f);
        EXPECT_FALSE(source.IsPlaying());
    }
};

TEST_F(AudioTest, EachVolumeParameterSetsItsOwnGroupOnly) {
    AudioSource& source = NewSource(R"({"Loop": true, "Volume": 0.5})");
    source.SetClip(Tone("Hum.wav", 0.1f));
    source.Play();
    // Every group is heard at its full level before its own parameter changes, while those before
    // it are already muted. ComicsMusic would fail here if it depended on Music.
    const std::pair<const char*, const char*> groups[] = {{"SFX", "SFXVolume"},
                                                          {"Music", "MusicVolume"},
                                                          {"Ambience", "AmbienceVolume"},
                                                          {"ComicsMusic", "ComicsMusVolume"}};
    const Ref<AudioMixer> mixer = Mixer();
    for (const auto& [group, parameter] : groups) {
        source.SetGroup(mixer->Group(group));
        EXPECT_NEAR(Listen().Left, -6, 0.3) << group;
        mixer->SetParameter(parameter, -20);
        EXPECT_NEAR(Listen().Right, -26, 0.3) << group;
        mixer->SetParameter(parameter, -80);
        // -80 has to mute and not merely turn down: 80 dB below -6 would be -86, which is still
        // above the limit.
        EXPECT_LT(Listen().Left, Silence) << group;
    }
    EXPECT_FAILS_WITH(mixer->SetParameter("Loudness", 0), "exposes no parameter \"Loudness\"");
}

TEST_F(AudioTest, TheLowPassRollsOffFromItsCutoff) {
    AudioSource& source = NewSource(R"({"Loop": true, "Group": "Audio/GlobalAudioMixer#Music"})");
    struct Case {
        int Tone;
        float Cutoff, Level;
    };
    // The filter is 3 dB down at its cutoff and falls by 12 dB an octave, so 4000 Hz, two octaves
    // above 1000, loses 24.
    for (const Case& test : {Case{200, 1000, 0}, {1000, 1000, -3}, {4000, 1000, -24}, {4000, 10000, 0}}) {
        // The cutoff is part of the name because 4000 Hz occurs twice.
        source.SetClip(Tone(fmt::format("Tone{}-{}.wav", test.Tone, test.Cutoff), 0.1f, test.Tone));
        source.Play();
        Mixer()->SetParameter("MusicCutoff", test.Cutoff);
        EXPECT_NEAR(Listen().Left, test.Level, 1) << test.Tone << " Hz through " << test.Cutoff;
    }
}

TEST_F(AudioTest, PanMovesMonoAndStereoSounds) {
    for (const int channels : {1, 2}) {
        AudioSource& source = NewSource();
        source.PlayOneShot(Tone(fmt::format("Hum{}.wav", channels), 1, 200, channels));
        const Levels centre = Listen();
        EXPECT_NEAR(centre.Left, centre.Right, 0.1);
        // Changes a sound that is already playing. The three measurements take 24 frames, or 0.4
        // seconds, of the one-second clip.
        source.SetPan(-1);
        const Levels left = Listen();
        EXPECT_GT(left.Left, left.Right + 30) << channels;
        source.SetPan(0.5f);
        const Levels right = Listen();
        EXPECT_GT(right.Right, right.Left + 3) << channels;
        // Otherwise this tone would still sound while the next one is measured.
        source.Stop();
    }
}

TEST_F(AudioTest, OneShotsAddUpFollowTheVolumeAndAreCutByStop) {
    AudioSource& source = NewSource();
    const Ref<AudioClip> clip = Tone("Hum.wav", 1);
    source.PlayOneShot(clip);
    source.PlayOneShot(clip, 0.5f);
    // Both start in the same frame and are in phase, so amplitudes add: 1.5 times the tone is 3.5
    // dB. A volume of 0.1 then takes 20 dB off both, though they began before it was set.
    EXPECT_NEAR(Listen().Left, 3.5, 0.3);
    source.SetVolume(0.1f);
    EXPECT_NEAR(Listen().Left, -16.5, 0.3);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen().Left, Silence);
}

TEST_F(AudioTest, LongClipsAreStreamedAndLoopWithoutAGap) {
    AudioSource& source = NewSource(R"({"Loop": true})");
    source.SetClip(Tone("Theme.ogg", 5.5f));
    EXPECT_FLOAT_EQ(source.Clip()->Length(), 5.5f);
    // A clip this long keeps no decoded samples in memory; it is decoded piece by piece during
    // play.
    EXPECT_TRUE(source.Clip()->Samples().empty());
    StepSeconds(0.5f);
    // The first TakeMix starts the recording, so it also makes the mix below begin together with
    // the sound.
    EXPECT_TRUE(AudioModule::Instance().TakeMix().empty()) << "kept before anyone listened";
    source.Play();
    StepSeconds(6);

    const std::vector<float> mix = AudioModule::Instance().TakeMix();
    ASSERT_NEAR(mix.size(), 6 * SampleRate * 2, 4);
    float worstError = 0;
    // The tone has 1100 whole periods, so one unbroken sine describes both passes, and a gap at
    // 5.5 seconds would shift everything after it. The limit leaves room for what lossy
    // compression changes.
    for (size_t frame = 100; frame < mix.size() / 2; ++frame) {
        const auto expected =
            static_cast<float>(Amplitude * std::sin(2 * std::numbers::pi * 200 * frame / SampleRate));
        worstError = std::max(worstError, std::abs(mix[frame * 2] - expected));
    }
    EXPECT_LT(worstError, Amplitude / 5);
}

/// OpenAL's back ends for speakers start threads of their own, which ThreadSanitizer cannot see into, and
/// the loopback device needs none of them. OpenAL picks its back ends once in a process, and a test runs
/// in a process of its own.
struct WithoutSpeakers {
    // As the first base class it is set before AudioTest starts the engine, and put back only
    // after the engine has gone.
    EnvironmentVariable Drivers{"ALSOFT_DRIVERS", "null"};
};

/// A streamed sound's pieces are decoded on a worker thread while the game goes on.
class AudioThreadTest : private WithoutSpeakers, public AudioTest {};

TEST_F(AudioThreadTest, AStreamedSoundOutlivesItsClipAndOthersAreCutWhileTheirsAreDecoded) {
    AudioSource& music = NewSource();
    Weak<AudioClip> released;
    {
        const Ref<AudioClip> clip = Tone("Theme.ogg", 5.5f);
        // Watches the clip without holding it. The sound has to go on from its own data once the
        // block ends.
        released = clip;
        music.PlayOneShot(clip);
    }
    const Ref<AudioClip> other = Tone("Other.ogg", 5.5f, 300);
    Assets::ReleaseUnused();
    Step();
    ASSERT_FALSE(released.Get()) << "the clip is held";
    // Others go before their first pieces are decoded, or while the next ones are.
    for (int round = 0; round < 12; ++round) {
        AudioSource& cut = NewSource();
        cut.PlayOneShot(other);
        // Waits of 0, 1 and 2 frames alternate with two ways to end a sound, so twelve rounds
        // cover each of the six pairs twice.
        Step(round % 3);
        if (round % 2 == 0) cut.Stop();
        else cut.GetSceneObject().Destroy();
    }
    EXPECT_NEAR(Listen().Left, 0, 0.3) << "the first alone";
    StepSeconds(4);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_NEAR(Listen().Left, 0, 0.3);
    // Some 0.35 seconds had passed before the wait of 4, and with the second measurement this ends
    // near 6, past the clip's 5.5.
    StepSeconds(1.5f);
    EXPECT_FALSE(music.IsPlaying());
}

// Covers a damaged header, an empty file and a mixer group that is its own parent.
TEST_F(AudioTest, BadFilesAreErrorsThatNameThem) {
    Write("Noise.ogg", "OggS but not really");
    Write("Cut.wav", "");
    Write("Loop.mixer.json", R"({"Groups": [{"Name": "A", "Parent": "A"}]})");
    EXPECT_FAILS_WITH(Assets::Load("Noise"), "Noise.ogg");
    EXPECT_FAILS_WITH(Assets::Load("Cut"), "Cut.wav");
    EXPECT_FAILS_WITH(Assets::Load("Loop"), "Loop.mixer.json");
}

/// The game must behave the same whether or not anything is heard.
class AudioTimingTest : public AudioTest, public testing::WithParamInterface<SoundMode> {
protected:
    AudioTimingTest() : AudioTest(GetParam()) {}
};

INSTANTIATE_TEST_SUITE_P(, AudioTimingTest, testing::Values(SoundMode::Memory, SoundMode::None));

TEST_P(AudioTimingTest, SoundsLastAsLongAsTheirClips) {
    AudioSource& source = NewSource(R"({"Loop": true})");
    // One clip is short enough to be kept in memory and the other is streamed. The source loops,
    // but one-shots must end all the same.
    for (const Ref<AudioClip>& clip : {Tone("Short.wav", 0.5f), Tone("Long.wav", 5.5f)}) {
        source.PlayOneShot(clip);
        ExpectLasts(source, clip->Length());
    }
    source.SetClip(Assets::Load<AudioClip>("Short"));
    source.Play();
    StepSeconds(1.2f);
    // At 1.2 seconds the third pass is 0.2 in. Turning the loop off lets that pass finish, which
    // leaves 0.3.
    source.SetLoop(false);
    ExpectLasts(source, 0.3f);
}

TEST_P(AudioTimingTest, ASourceSoundsOnlyWhileActiveAndStartsAnew) {
    // Comes before the source, whose JSON refers to the clip by address.
    const Ref<AudioClip> clip = Tone("Hum.wav", 0.5f);
    AudioSource& source = NewSource(R"("Hum")");
    StepSeconds(0.3f);
    source.GetSceneObject().SetActive(false);
    // Dropped, not kept for later: an inactive source plays nothing.
    source.PlayOneShot(clip);
    EXPECT_FALSE(source.IsPlaying());
    source.GetSceneObject().SetActive(true);
    // The full 0.5 seconds again, not the 0.2 that were left when it was switched off.
    ExpectLasts(source, 0.5f);

    source.Play();
    source.SetClip(nullptr);
    EXPECT_FALSE(source.IsPlaying());
}

class AudioDeathTest : public AudioTest {
protected:
    // The "threadsafe" style runs the test binary anew for the child, so OpenAL has not chosen
    // anything there yet. Without sound in the fixture, its first use comes after the tests have
    // set their variables.
    AudioDeathTest() : AudioTest(SoundMode::None) { GTEST_FLAG_SET(death_test_style, "threadsafe"); }

    bool PlaysWithoutADevice() {
        const EnvironmentVariable drivers("ALSOFT_DRIVERS", "none");
        // The parent looks for the message in the child's error output, so the log has to reach
        // the console.
        Log::SetConsoleOutput(true);
        ApplicationSettings settings = Settings();
        settings.Sound = SoundMode::Device;
        Start(settings);
        AudioSource& source = NewSource();
        source.PlayOneShot(Tone("Hum.wav", 0.5f));
        ExpectLasts(source, 0.5f);
        // The child leaves through _Exit, which runs no destructors, so its folder has to be
        // deleted by hand.
        Files::Delete(settings.UserFolder.parent_path());
        // Failed expectations in the child reach the parent only through the exit code.
        return !HasFailure();
    }
};

// OpenAL chooses its back ends once in a process, so this needs a process of its own.
TEST_F(AudioDeathTest, WithoutADeviceTheGameRunsSilent) {
    EXPECT_EXIT(std::_Exit(PlaysWithoutADevice() ? 0 : 1), testing::ExitedWithCode(0),
                "the game runs silent");
}

// OpenAL reads its configuration once in a process too.
TEST_F(AudioDeathTest, SoundsBeyondTheDevicesSourcesRunSilentAndEndOnTime) {
    const auto playsAll = [this] {
        const std::filesystem::path config = Settings().UserFolder.parent_path() / "alsoft.conf";
        // Has to be written, and the variable set, before Start brings up OpenAL.
        Files::Write(config, "[general]\nsources = 2\n");
        const EnvironmentVariable file("ALSOFT_CONF", config.string());
        ApplicationSettings settings = Settings();
        settings.Sound = SoundMode::Memory;
        Start(settings);
        AudioSource& source = NewSource();
        const Ref<AudioClip> clip = Tone("Hum.wav", 0.5f);
        for (int sound = 0; sound < 4; ++sound) source.PlayOneShot(clip, 0.25f);
        // Starts the recording, so that the next call returns just the six frames between.
        AudioModule::Instance().TakeMix();
        Step(6);
        // The two that the device can mix are heard.
        const std::vector<float> mix = AudioModule::Instance().TakeMix();
        // Two tones at a quarter volume peak at 2 * 0.25 * 0.25 = 0.125; all four would reach
        // 0.25.
        EXPECT_NEAR(*std::ranges::max_element(mix), 2 * 0.25f * Amplitude, 0.01f);
        // Six frames, 0.1 seconds, have been played already. The source counts as playing until
        // the silent sounds have ended as well.
        ExpectLasts(source, 0.5f - 6.0f / 60);
        Files::Delete(settings.UserFolder.parent_path());
        return !HasFailure();
    };
    EXPECT_EXIT(std::_Exit(playsAll() ? 0 : 1), testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace Saltwake::Engine
