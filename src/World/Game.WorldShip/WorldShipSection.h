#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "Shell/Game/Sections/SectionBase.h"
#include "World/Game.WorldShip/Library.h"

namespace Saltwake::Game {
class SequenceSceneDisabler;
}

namespace Saltwake::WorldShip {

class ShipTravelingService;
class ShipView;

/// The section of the ship, on top of the world: it loads the deck's content, plays the comics that the ship
/// asks for, starts the voyage and builds the ship's view in play mode.
class WorldShipSection final : public SectionBase {
public:
    static constexpr std::string_view ContentAddress = "Scenes/ShipContent";
    static constexpr std::string_view ContentScene = "ShipContent";
    static constexpr std::string_view ShipCanvas = "ShipCanvas";

    WorldShipSection();

    SectionName Name() const override { return SectionName::Ship; }
    void Suspend() override;
    void Resume() override;
    /// Drops the view and the ship's services, so that nothing of the deck outlives the game.
    void OnApplicationQuit() override;

    ShipView* View() const { return _shipView.Get(); }

private:
    void OnSectionStart() override;
    Routine Start();
    Routine UnInit() override;

    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;
    Ref<SectionBase> _worldSection;
    Ref<ShipTravelingService> _travelingService;
    Ref<ShipView> _shipView;
    Ref<DroppableObjectBase> _uiStateUpdateShipService;
};

} // namespace Saltwake::WorldShip
