#pragma once

#include "Engine/Scene/Component.h"
#include "Model/BLFrameworkV3/Core/Event.h"
#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Engine {
class SpriteAtlas;
class SpriteRenderer;
class Template;
} // namespace Saltwake::Engine
namespace Saltwake::Models {
class ShipBuilding;
}

/// The garden on deck: its flower pots and what grows in them.
namespace Saltwake::WorldShip {

/// A flower pot of the garden. It shows the plants of the production slot `level` - 1.
class GardenPotComponent final : public Component {
public:
    int level = 1;

    void Describe(Fields& fields) override;
};

/// Shows the garden's production slots as pots: empty, with a sprout that bears the sign of what grows, or
/// with the grown plant once the goods are ready. It draws everything again from the model on each change.
class GardenComponent final : public WaitForInitializationComponent {
public:
    static constexpr std::string_view UIAtlas = "UIAtlases/UIAtlas0";
    static constexpr std::string_view GardenKey = "Garden";

    /// The grown plant of a finished item.
    struct PlantData {
        std::string plantItemkey;
        Ref<Template> template_;

        void Describe(Fields& fields);
    };

    std::vector<PlantData> plants;
    Weak<SceneObject> sprout;

    const std::vector<Weak<GardenPotComponent>>& Pots() const { return pots; }
    void UpdateState();

    void Describe(Fields& fields) override;

private:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
    void OnComponentDestroy() override;
    void CollectPots();
    void OnSlotEvent(const CoreParams& params);
    void OnUpgraded(const CoreParams&) { CollectPots(); }
    std::vector<GardenPotComponent*> PotsOf(int level) const;

    std::vector<Weak<GardenPotComponent>> pots;
    Ref<ShipBuilding> _shipBuilding;
    Ref<SpriteAtlas> _atlas;
    Weak<SpriteRenderer> _icon;
    std::vector<EventBinder> _binders;
};

} // namespace Saltwake::WorldShip
