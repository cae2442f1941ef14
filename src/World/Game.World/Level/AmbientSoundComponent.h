#pragma once

#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class AudioSource;
}
namespace Saltwake::Zelmo {
class ITimer;
}

namespace Saltwake::World {

class WorldLevelData;

/// A sound of the level, such as surf or a forge, that plays only while the hero is within `distance`.
class AmbientSoundComponent final : public WaitForInitializationComponent {
public:
    static constexpr float CheckPeriod = 0.2f;

    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;
    void Check();

    float _distance = 30;
    Weak<AudioSource> _audioSource;
    Ref<ITimer> _timer;
    Ref<WorldLevelData> _worldLevelData;
};

} // namespace Saltwake::World
