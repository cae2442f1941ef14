#pragma once

#include "Base/Object.h"
#include "Engine/Platform/Services.h"
#include "Model/BLFrameworkV3/Library.h"
#include "Runtime/SharedUtils/Services/IDestroyable.h"
#include "Shell/Game/Library.h"

namespace Saltwake::Game {

class AnalyticsReporter;

/// Reports the player's progress to the platform's analytics service. Made once, after the sign-in, and
/// attached to each player that is loaded. Windows send events of their own:
///
///     Locator::Resolve<AnalyticsService>()->SendEvent("travel.npc_shop_visit", "map_point", point, "shop",
///     shop);
class AnalyticsService final : public Object, public IDestroyable {
public:
    // Two GEvent categories that the world raises, each with a Box<std::string>.
    /// The name of a control that was pressed.
    static constexpr std::string_view UIStateUpdateServicePress = "UIStateUpdateServicePress";
    /// The name of the graph of a dialog that starts.
    static constexpr std::string_view NPCTalk = "NPCTalk";

    AnalyticsService();

    void Attach(IContext& context);
    void Detach();
    void Destroy() override { Detach(); }

    void SendEvent(const std::string& eventName, const AnalyticsParameters& parameters = {});

    /// Takes names and values by turns. A value is a text, a flag, a number or `std::monostate()`.
    template <class... Args>
        requires(sizeof...(Args) > 0 && (std::constructible_from<AnalyticsValue, const Args&> && ...))
    void SendEvent(const std::string& eventName, const Args&... args) {
        SendEvent(eventName, PairUp({AnalyticsValue(args)...}));
    }

    void SetTutorialStep(int step);

    /// The shop says when it is open, so that a hero who joins is known to come from there.
    bool ShopWindowOpen() const { return _shopWindowOpen; }
    void SetShopWindowOpen(bool open) { _shopWindowOpen = open; }

    /// Of the current player.
    static bool IsTriggerComplete(std::string_view id);
    /// For debugging.
    static std::string ToStr(const AnalyticsParameters& parameters);

private:
    static AnalyticsParameters PairUp(const std::vector<AnalyticsValue>& namesAndValues);

    std::vector<Ref<AnalyticsReporter>> _reporters;
    bool _shopWindowOpen = false;
};

} // namespace Saltwake::Game
