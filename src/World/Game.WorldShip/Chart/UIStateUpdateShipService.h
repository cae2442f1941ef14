#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.WorldShip/Library.h"

#include <string_view>
#include <vector>

namespace Saltwake::Game {
class UIManager;
class UIObjectBase;
} // namespace Saltwake::Game

namespace Saltwake::WorldShip {

/// Leads the player through the ship's first steps: building on deck, a cabin job, a voyage from the chart
/// and fuelling the boiler. Each step is a tutorial flag under ("Global", "Tutorial"); while it is set, the
/// step waits for its window, lights its first button, follows the clicks from button to button, lights the
/// close button at the end and clears the flag. Lives from the ship section's start to its end.
class UIStateUpdateShipService final : public DroppableObjectBase {
public:
    static constexpr std::string_view Tutorial = "Tutorial";

    struct Step {
        std::string_view Flag;
        std::string_view Window;
        /// Pairs of (the click's event, the highlight that follows it); the first highlight is the flag.
        std::vector<std::pair<std::string_view, std::string_view>> Clicks;
    };
    static const std::vector<Step>& Steps();

    UIStateUpdateShipService();

    void RefreshTutorialState();
    void UpdateAllUI();

private:
    class Waiter;

    void OnUIStateUpdate(Object* argument);
    void Arm(std::string_view name);
    void OnDrop() override;

    UIManager* _uiManager;
    std::vector<Ref<Waiter>> _waiters;
};

} // namespace Saltwake::WorldShip
