#pragma once

#include "Base/Math.h"
#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

namespace Saltwake::Engine {
class ClipPlayer;
class Image;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class CurrentHeroParty;
} // namespace Saltwake::Models

namespace Saltwake::World {

struct StaminaMeterUIView : Component, IView {
    Weak<UIRect> Root;
    Weak<Engine::ClipPlayer> LowStaminaAnimation;
    Weak<Engine::Image> Back;
    Weak<Engine::Image> Image;

    void Describe(Fields& fields) override;
};

/// The party's stamina, over the hero while it is below the maximum. It shakes when a move is refused for the
/// lack of it.
class StaminaMeterUI final : public UIObject<StaminaMeterUIView> {
public:
    StaminaMeterUI() = default;

    void UpdateStamina(float newStamina);
    /// Puts the meter over a point of the world.
    void UpdatePosition(Vector3 position);
    /// The same with the point already on the screen, in pixels.
    void PlaceOnScreen(Vector2 screen);

private:
    void OnInitialize() override;
    void OnDrop() override;
    void OnStaminaChanged(float oldStamina, float newStamina);
    void OnNotEnoughStamina();

    Ref<CurrentHeroParty> _currentParty;
};

} // namespace Saltwake::World
