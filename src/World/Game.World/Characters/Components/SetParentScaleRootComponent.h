#pragma once

#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Renderer;
}

namespace Saltwake::World {

class CharacterView;

/// Mirrors the renderers of effects along with the character's facing, or with the scale of `parent`.
class SetParentScaleRootComponent final : public WaitForInitializationComponent {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

private:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    /// The scale to follow; none once the character is gone.
    std::optional<float> FindDirection() const;
    void SetDirection(float x);

    /// The child "Effects", unless they are given.
    std::vector<Ref<SceneObject>> _effectsRoots;
    Weak<SceneObject> _parent;

    Weak<CharacterView> _characterView;
    std::vector<Weak<Renderer>> _allRenderers;
    float _lastDirectionX = 0;
};

} // namespace Saltwake::World
