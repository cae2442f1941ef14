#pragma once

#include "Shell/Game/Components/WaitForInitializationComponent.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"
#include "World/Game.WorldLocation/Library.h"

namespace Saltwake::WorldLocation {

/// Hides the way into the location's encounter while the location has none.
class LocationToEncounterEntranceComponent final : public WaitForInitializationComponent {
protected:
    bool InitializationCheck() override { return true; }
    void Initialize() override;
};

/// The mouth of the location's encounter: it offers a button only while that is an encounter.
class LocationToEncounterInteractiveObject final : public InteractiveObjectBase {
public:
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}
};

class LocationToEncounterInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/EnterInteractiveObjectButton"};

    ButtonOrder GetOrder() const override { return ButtonOrder::Movement; }

private:
    void InnerOnClick() override;
};

} // namespace Saltwake::WorldLocation
