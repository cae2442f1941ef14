#pragma once

#include "Shell/Game/UI/UIObject.h"
#include "World/Game.World/Library.h"

#include <functional>

namespace Saltwake::World {

/// The tutorial overlays that the shop and the inventory open over themselves. They belong to the tutorial,
/// which sets these; a window whose overlay nobody set shows none and remembers nothing.
struct ShopTutorials {
    using Factory = std::function<Ref<IUIObject>()>;

    static ShopTutorials& Instance();

    /// How the summoning board works.
    Factory GachaTutorial;
    /// How equipment is broken down.
    Factory DesintegrationTutorial;
};

} // namespace Saltwake::World
