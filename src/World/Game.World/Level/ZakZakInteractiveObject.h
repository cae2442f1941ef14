#pragma once

#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"

namespace Saltwake::Models {
class HeroHospital;
}

namespace Saltwake::World {

/// The hero hospital's station: near it, while the hospital is ready, the HUD offers a button that heals.
class ZakZakInteractiveObject final : public InteractiveObjectBase {
public:
    /// None while the hospital's cooldown runs.
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

private:
    void Initialize() override;
    void OnZoneEnter() override {}
    void OnZoneExit() override {}

    Ref<HeroHospital> _heroHospital;
};

/// Heals every available hero at once; it goes when somebody was healed, and says so when nobody needed it.
class ZakZakInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/Use"};

    ButtonOrder GetOrder() const override { return ButtonOrder::Use; }

private:
    void OnInitialize() override;
    void InnerOnClick() override;
};

} // namespace Saltwake::World
