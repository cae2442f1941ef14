/*
 * Routes sources to the groups of one mixer and sets that mixer's parameters. The chosen levels,
 * the hold on the music and the muffling for windows are kept here as application-wide state,
 * apart from the mixer. The Apply functions join a chosen level with the muffling and pass the
 * result to the setters. Music volume has one more gate: while it is held, a new value is stored
 * and does not reach the mixer.
 */
#include "Shell/Game/Audio/AudioMixerGroups.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Audio/AudioSource.h"
#include "Runtime/AssetsManagement/AssetManager.h"

namespace Saltwake::Game::AudioMixerGroups {
namespace {

struct DefaultVolumes {
    float Music = 0;
    float Sfx = 0;
    float Ambience = 0;
    float ComicsMus = 0;
};

ApplicationStatic<DefaultVolumes> defaults;

struct MusicHold {
    bool Held = false;
    /// What was set while it was held.
    std::optional<float> Volume;
};
ApplicationStatic<MusicHold> musicHold;
ApplicationStatic<Ref<AudioMixer>> mixer;
ApplicationStatic<bool> muffledForWindows;

AudioMixer& Mixer() {
    // Fetched at the first use and kept from then on, which is why the asset has to be loaded by
    // then.
    if (!*mixer) *mixer = AssetManager::GetAsset<AudioMixer>(MixerAddress);
    return **mixer;
}

AudioSource& Route(AudioSource& source, std::string_view group) {
    source.SetGroup(Mixer().Group(group));
    return source;
}

} // namespace

AudioSource& SetSFX(AudioSource& source) {
    return Route(source, "SFX");
}

AudioSource& SetMusic(AudioSource& source) {
    return Route(source, "Music");
}

AudioSource& SetAmbience(AudioSource& source) {
    return Route(source, "Ambience");
}

void SetMusicVolume(float volume) {
    // A muffling or a moved slider during a hold ends up here too, so neither can make the music
    // heard early. Only the last value is kept.
    if (musicHold->Held) musicHold->Volume = volume;
    else Mixer().SetParameter("MusicVolume", volume);
}

void HoldMusic(bool hold) {
    // Holds do not nest: a second hold changes nothing and keeps the stored volume, and a single
    // release ends it.
    if (hold == musicHold->Held) return;
    if (hold) {
        // Written straight to the mixer, since SetMusicVolume would store the value once Held is
        // set.
        Mixer().SetParameter("MusicVolume", MuteVolume);
        *musicHold = {.Held = true};
        return;
    }
    // Copied before the reset, which clears it. The reset must in turn precede SetMusicVolume, or
    // the volume would be stored again instead of set.
    const std::optional<float> volume = musicHold->Volume;
    *musicHold = {};
    if (volume) SetMusicVolume(*volume);
}

bool IsMusicHeld() {
    return musicHold->Held;
}

void SetComicsMusVolume(float volume) {
    Mixer().SetParameter("ComicsMusVolume", volume);
}

void SetAmbienceVolume(float volume) {
    Mixer().SetParameter("AmbienceVolume", volume);
}

void SetSFXVolume(float volume) {
    Mixer().SetParameter("SFXVolume", volume);
}

void SetMusicCutoff(float cutoff) {
    Mixer().SetParameter("MusicCutoff", cutoff);
}

void SetAmbienceCutoff(float cutoff) {
    Mixer().SetParameter("AmbienceCutoff", cutoff);
}

void MuffleForWindows(bool muffle) {
    *muffledForWindows = muffle;
    // Both Apply functions read the flag, so it has to be set before them.
    ApplyMusicVolume();
    ApplyAmbienceVolume();
    SetMusicCutoff(muffle ? MusicUICutoff : MusicUINormalCutoff);
    SetAmbienceCutoff(muffle ? AmbienceUICutoff : AmbienceUINormalCutoff);
}

bool IsMuffledForWindows() {
    return *muffledForWindows;
}

void ApplyMusicVolume() {
    // A chosen level of -5 becomes -15 while windows muffle it, and the stored level stays at -5.
    SetMusicVolume(DefaultMusicVolume() + (*muffledForWindows ? MusicUIDeltaVolume : 0));
}

void ApplyAmbienceVolume() {
    SetAmbienceVolume(DefaultAmbienceVolume() + (*muffledForWindows ? AmbienceUIDeltaVolume : 0));
}

float DefaultMusicVolume() {
    return defaults->Music;
}

void SetDefaultMusicVolume(float volume) {
    defaults->Music = volume;
}

float DefaultSfxVolume() {
    return defaults->Sfx;
}

void SetDefaultSfxVolume(float volume) {
    defaults->Sfx = volume;
}

float DefaultAmbienceVolume() {
    return defaults->Ambience;
}

void SetDefaultAmbienceVolume(float volume) {
    defaults->Ambience = volume;
}

float DefaultComicsMusVolume() {
    return defaults->ComicsMus;
}

void SetDefaultComicsMusVolume(float volume) {
    defaults->ComicsMus = volume;
}

} // namespace Saltwake::Game::AudioMixerGroups
