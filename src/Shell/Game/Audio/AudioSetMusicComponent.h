#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"

namespace Saltwake::Game {

/// The music of the scene that it is in. It begins once the world section is initialised, and fades out
/// when the scene is unloaded.
class AudioSetMusicComponent final : public WaitForInitializationComponent {
public:
    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    Ref<AudioClip> _musicClip;
    float _volume = 1;
    float _time = 3;
    /// Off for a scene that is shown before there is a world.
    bool _waitsForWorld = true;
};

} // namespace Saltwake::Game
