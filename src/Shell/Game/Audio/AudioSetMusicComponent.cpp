/*
 * Starts a scene's music through the AudioMusicPlayer once InitializationCheck allows it, and
 * fades to silence when the component is destroyed.
 */
#include "Shell/Game/Audio/AudioSetMusicComponent.h"

#include "Engine/Scene/Fields.h"
#include "Shell/Game/Audio/AudioMusicPlayer.h"
#include "Shell/Game/Sections/ActiveSections.h"

namespace Saltwake::Game {
namespace {

constexpr float FadeOutTime = 0.3f;

} // namespace

void AudioSetMusicComponent::Describe(Fields& fields) {
    fields.Optional("musicClip", _musicClip);
    fields.Optional("volume", _volume);
    fields.Optional("time", _time);
    fields.Optional("waitsForWorld", _waitsForWorld);
}

bool AudioSetMusicComponent::InitializationCheck() {
    const SectionBase* world = ActiveSections::FindSection(SectionName::World);
    // A world section that is not there yet counts as not initialised.
    return !_waitsForWorld || (world && world->Initialized());
}

void AudioSetMusicComponent::Initialize() {
    AudioMusicPlayer::Instance().Play(_musicClip, _volume, _time);
}

void AudioSetMusicComponent::OnComponentDestroy() {
    // A component that never became ready has started no music, so it must not silence a track
    // that something else plays.
    if (!IsReady()) return;
    try {
        AudioMusicPlayer::Instance().Play(nullptr, 1, FadeOutTime);
    } catch (const Error&) {
        // The application is ending, and the player has gone first.
    }
}

} // namespace Saltwake::Game
