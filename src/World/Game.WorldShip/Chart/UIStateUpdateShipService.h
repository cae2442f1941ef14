#pragma once

#include "Runtime/ZelmoFrameworkV2/Behaviours/DroppableObjectBase.h"
#include "World/Game.WorldShip/Library.h"

#include <functional>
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

    class Waiter;

    /// Follows one button of a window: subscribes the waiter to it and gives what ends that, or nothing when
    /// the window is of another class.
    using Hook = std::function<std::function<void()>(UIObjectBase& window, Waiter& waiter)>;
    struct Click {
        std::string_view Event;
        /// The highlight that the click switches on.
        std::string_view Next;
        Hook Follow;
    };
    struct Step {
        /// Also the name of the first highlight.
        std::string_view Flag;
        std::function<bool(Object*)> IsWindow;
        std::vector<Click> Clicks;
    };
    static const std::vector<Step>& Steps();

    UIStateUpdateShipService();

    void RefreshTutorialState();
    void UpdateAllUI();

private:
    void OnUIStateUpdate(Object* argument);
    void Arm(std::string_view name);
    void OnDrop() override;

    UIManager* _uiManager;
    std::vector<Ref<Waiter>> _waiters;
};

} // namespace Saltwake::WorldShip
