#pragma once

#include "Shell/Game/ViewDescriptions/IAShopOfferViewDescription.h"
#include "World/Game.World/Library.h"

#include <functional>
#include <optional>

namespace Saltwake::World {

/// The windows of other features that the shared widgets open: the application sets the links of those that
/// it has. A link that nobody set does nothing, so a button that would use it shows and logs nothing.
struct SharedWindows {
    static SharedWindows& Instance();

    /// Replaces an open shop window with a new one, on the given tab or else on its default one.
    std::function<void(std::optional<CardCategory>)> OpenShop;
    /// Opens the overlay of the new heroes that wait to be shown, when there are any.
    std::function<void()> ShowPendingNewHeroes;
};

} // namespace Saltwake::World
