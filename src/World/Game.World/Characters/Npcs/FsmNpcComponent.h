#pragma once

#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class SpriteRenderer;
}
namespace Saltwake::Game {
class FsmComponent;
}

namespace Saltwake::World {

class WorldLevelData;

/// Lets a friendly character hail the hero who comes near: sometimes, and once for each approach. It also
/// hides the character during dialogs.
class FsmNpcComponent final : public WaitForInitializationComponent {
public:
    void Describe(Fields& fields) override;
    void OnUpdate() override;

private:
    void OnComponentStart() override;
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    void Hail(float heroX);
    void OnDialogStart();
    void OnDialogFinish();

    std::string _fsmStateName = "Reaction";
    float _distanceCheck = 5;
    float _probability = 0.5f;
    float _cooldown = 10;

    Ref<WorldLevelData> _worldLevelData;
    Weak<FsmComponent> _fsmComponent;
    Weak<SpriteRenderer> _spriteRenderer;
    bool _hail = false;
    float _cooldownTimer = 0;
};

} // namespace Saltwake::World
