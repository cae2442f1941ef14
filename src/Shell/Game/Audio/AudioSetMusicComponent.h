#pragma once

#include "Base/Delegate.h"
#include "Engine/Audio/AudioClip.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"

namespace Saltwake::Game {

/// The music of the scene that it is in. It begins once the world section is initialised, and fades out
/// when the scene is unloaded.
class AudioSetMusicComponent final : public WaitForInitializationComponent {
public:
    /// How to tell that the world section is registered and initialised. Until it is set, no music begins.
    static void SetWorldCheck(Delegate<bool()> isWorldInitialized);

    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    Ref<AudioClip> _musicClip;
    float _volume = 1;
    float _time = 3;
};

} // namespace Saltwake::Game
