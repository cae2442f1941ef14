#pragma once

#include "Base/Color.h"
#include "Engine/Scene/Component.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class Image;
}
namespace Saltwake::Models {
class ICharacter;
}

namespace Saltwake::World {

struct CharacterViewPtr;
class SpriteHealthBar;

/// Drives the sprite bar over a character, on its child "Lives", from the character's health. The bar shows
/// from the first change and hides at death.
class HealthBarUIComponent final : public WaitForInitializationComponent {
public:
    SpriteHealthBar* Bar() const { return _spriteHealthBar.Get(); }

private:
    void OnComponentStart() override;
    bool InitializationCheck() override;
    void Initialize() override;
    void OnComponentDestroy() override;

    void OnHealthChange();
    void OnDie();

    Ref<ICharacter> _character;
    Weak<CharacterViewPtr> _ptr;
    Ref<SpriteHealthBar> _spriteHealthBar;
    /// The model may be gone before the component, and these let go of it safely.
    std::vector<EventBinder> _binders;
};

/// Colours a fill from red at empty through yellow at half to green when full.
class ColorizeHealthComponent final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreate() override;
    void OnUpdate() override;

    void ColorizeHealth(float t);

private:
    Weak<Engine::Image> _image;
    Color green{0, 1, 0, 1};
    Color yellow{1, 0.92156863f, 0.015686275f, 1};
    Color red{1, 0, 0, 1};
    /// Follows the fill by itself.
    bool autoColor = true;
    float _lastValue = 0;
    bool _init = false;
    Weak<ColorizeHealthComponent> _colorizeHealth;
};

} // namespace Saltwake::World
