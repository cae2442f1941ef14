#include "Shell/Game/Audio/AudioSetMusicComponent.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Scene/Fields.h"
#include "Shell/Game/Audio/AudioMusicPlayer.h"

namespace Saltwake::Game {
namespace {

constexpr float FadeOutTime = 0.3f;

ApplicationStatic<Delegate<bool()>> worldCheck;

} // namespace

void AudioSetMusicComponent::SetWorldCheck(Delegate<bool()> isWorldInitialized) {
    *worldCheck = std::move(isWorldInitialized);
}

void AudioSetMusicComponent::Describe(Fields& fields) {
    fields.Optional("musicClip", _musicClip);
    fields.Optional("volume", _volume);
    fields.Optional("time", _time);
}

bool AudioSetMusicComponent::InitializationCheck() {
    return *worldCheck && (*worldCheck)();
}

void AudioSetMusicComponent::Initialize() {
    AudioMusicPlayer::Instance().Play(_musicClip, _volume, _time);
}

void AudioSetMusicComponent::OnComponentDestroy() {
    if (!IsReady()) return;
    try {
        AudioMusicPlayer::Instance().Play(nullptr, 1, FadeOutTime);
    } catch (const Error&) {
        // The application is ending, and the player has gone first.
    }
}

} // namespace Saltwake::Game
