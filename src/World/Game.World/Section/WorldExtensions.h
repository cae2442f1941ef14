#pragma once

#include "Base/Math.h"
#include "Base/Signal.h"
#include "World/Game.World/Library.h"

#include <string>
#include <vector>

namespace Saltwake::Engine {
class SceneObject;
}
namespace Saltwake::SharedUtils {
class ILocatorContainer;
}

namespace Saltwake::World {

/// How far the developer panel skips the tutorial.
enum class TutorialSkip { ToShip, ToTown, ToEnd };

/// Where the features that stand on the world join its section: shared assets, badges, the HUD and the
/// tutorial. The application fills it in before the section starts, and it lasts as long as that.
struct WorldExtensions {
    static WorldExtensions& Instance();

    // On the first entry only.

    /// Loaded with the section's own assets and the templates of the UI classes of "Game.World", and kept.
    std::vector<std::string> SharedAssets;

    // On every entry, in this order.

    /// Carries "WorldCanvas", for the HUD to be made on and hidden.
    Signal<SceneObject&> CreatingMainScreen;
    /// Carries the container "World", whose services end with the section.
    Signal<ILocatorContainer&> CreatingServices;

    Signal<> Suspended;
    /// The cut-scene is over, and the world goes on.
    Signal<> Resumed;
    /// The player is to lose control until the restart that follows.
    Signal<> ServerFailed;
    /// The triggers are completed and the party is on its way.
    Signal<TutorialSkip> TutorialSkipped;
    /// The services are gone, and the canvases go next.
    Signal<> ClosingMainScreen;

    // For the HUD, from the party on screen.

    /// Each frame, the screen point over the current hero where its stamina shows.
    Signal<Vector2> PlacingStaminaMeter;
    /// The party died some time ago, and the player may want to learn how to do better.
    Signal<> OpeningDeathTutorial;
    /// The section has been built; heroes that have newly joined can be shown.
    Signal<> OfferingNewHeroes;
};

} // namespace Saltwake::World
