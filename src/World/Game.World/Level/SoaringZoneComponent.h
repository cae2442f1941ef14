#pragma once

#include "Base/Math.h"
#include "Shell/Game/Components/LoopingComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class BoxCollider;
}

namespace Saltwake::World {

class CharacterView;
class JumpState;
class WorldLevelData;

/// An updraught, as large as the box on its object, that lifts a soaring hero. It fades over its top two
/// units, so the hero bobs there.
class SoaringZoneComponent final : public LoopingComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;

private:
    bool InitializationCheck() override;
    void Initialize() override;
    void Blow();
    void Lift(const CharacterView& hero, JumpState& jump);

    float _speedUp = 3;

    Weak<BoxCollider> _boxCollider;
    Ref<WorldLevelData> _worldLevelData;
    /// The full draught below its top two units, measured once for each jump.
    std::optional<Bounds> _edge;
    float _currentSpeedUp = 0;
    bool _isActive = false;
};

} // namespace Saltwake::World
