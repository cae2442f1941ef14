#pragma once

#include "Shell/Game/Library.h"

namespace Saltwake::Engine {
class AudioSource;
}

/// The one mixer that all sound goes through. Volumes are in decibels, cutoffs in hertz.

namespace Saltwake::Game::AudioMixerGroups {

/// The asset manager must have loaded it before the first use.
inline constexpr std::string_view MixerAddress = "Audio/GlobalAudioMixer";

// While a window is shown, music and ambience are lower and duller.
inline constexpr float MusicUIDeltaVolume = -10;
inline constexpr float AmbienceUIDeltaVolume = -10;
inline constexpr float MusicUICutoff = 1000;
inline constexpr float AmbienceUICutoff = 1000;
inline constexpr float MusicUINormalCutoff = 10000;
inline constexpr float AmbienceUINormalCutoff = 5000;

// The range of the sliders in the settings.
inline constexpr float SfxMaxVolume = 0;
inline constexpr float MusicMaxVolume = 0;
inline constexpr float MinVolume = -30;
inline constexpr float MuteVolume = -80;

// Each routes a source to its group and returns it.
AudioSource& SetSFX(AudioSource& source);
AudioSource& SetMusic(AudioSource& source);
AudioSource& SetAmbience(AudioSource& source);

/// While the music is held (`HoldMusic`), the volume is kept for when it is let go.
void SetMusicVolume(float volume);
/// Silences the music, as a comic asks of it, whatever is set meanwhile; letting go brings back the volume
/// that was set last.
void HoldMusic(bool hold);
bool IsMusicHeld();
void SetComicsMusVolume(float volume);
void SetAmbienceVolume(float volume);
void SetSFXVolume(float volume);
void SetMusicCutoff(float cutoff);
void SetAmbienceCutoff(float cutoff);

/// Lowers and dulls music and ambience while a window is shown, or brings them back to the levels chosen.
void MuffleForWindows(bool muffle);
bool IsMuffledForWindows();
/// Sets the music's or the ambience's volume to the level chosen, lowered while windows muffle it, as after
/// the player changed that level.
void ApplyMusicVolume();
void ApplyAmbienceVolume();

// The levels that the player chose, to which the mixer returns. Setting one does not touch the mixer.
float DefaultMusicVolume();
void SetDefaultMusicVolume(float volume);
float DefaultSfxVolume();
void SetDefaultSfxVolume(float volume);
float DefaultAmbienceVolume();
void SetDefaultAmbienceVolume(float volume);
float DefaultComicsMusVolume();
void SetDefaultComicsMusVolume(float volume);

} // namespace Saltwake::Game::AudioMixerGroups
