#pragma once

#include "tests/Play/Support/GameTest.h"

#include <map>
#include <set>
#include <span>
#include <typeinfo>

namespace Saltwake::World {
class BoatMapPointInteractiveObject;
}
namespace Saltwake::WorldShip {
class ShipMapMode;
}
namespace Saltwake::Models {
class MapPoint;
}

namespace Saltwake::Play {

/// The places of the shipped chart that between them open every play section.
struct Place {
    std::string_view MapPoint;
    SectionName Section;
};
extern const std::array<Place, 5> EveryPlace;

/// Every window that a player past the tutorial can open, on the stack or as a UI object of its own: the
/// HUD's buttons, its main menu and what the menu's entries open, the places' objects, the deck, the chart,
/// the ends of an encounter, and the overlays and panels inside windows. By their classes.
extern const std::span<const std::string_view> EveryWindow;

/// Which windows have come up, by their classes: those of the stack and the UI objects that stand apart
/// from it. `Note` looks at what is open at that moment; a driver's `AfterEachFrame` can call it.
class WindowsSeen {
public:
    void Note();
    bool Saw(std::string_view window) const { return _names.contains(window); }
    /// Those of `EveryWindow` that never came up, in its order.
    std::vector<std::string_view> Missing() const;

private:
    std::set<const std::type_info*> _types;
    std::set<std::string, std::less<>> _names;
};

/// Goes to a map point as the chart's, the boat's and the exits' buttons do, with the ship at its cell,
/// and waits for its section. Goes aboard first where the place is reached from the ship. Gives the number
/// of switches.
int GoTo(GameDriver& game, std::string_view mapPoint);

/// The steps of a voyage by real input, as a player makes them.
///
/// Walks the hero with the keys towards `at` until the button `offered` is on show, jumping where she stalls,
/// and down from a ledge that she stands on above it.
/// `onTheWay` runs between the steps, and tells whether it did something (a fight with a foe that stands in
/// the way). Empty when the button is offered; otherwise why the walk ended short: the time ran out, a
/// window stayed or a comic or the curtain came up, or the hero is down or gone.
std::string WalkUntilOffered(
    GameDriver& game, Vector2 at, std::string_view offered, float patience,
    FunctionRef<bool()> onTheWay = [] { return false; });
/// The boat of the place, ashore or aboard, if it has one.
World::BoatMapPointInteractiveObject* TheBoat();
/// Walks to the boat, as `WalkUntilOffered` does; empty when its button is on show.
std::string
WalkToTheBoat(GameDriver& game, float patience = 40, FunctionRef<bool()> onTheWay = [] { return false; });
/// Opens the comics' archive from the main menu, and waits until it has come in.
void OpenTheArchive(GameDriver& game);
/// Opens the archive from the main menu and holds the first card until its comic is on show.
void OpenAComicFromTheArchive(GameDriver& game);
/// The chart, while it is open over the deck.
WorldShip::ShipMapMode* TheChart();
/// On the deck: opens the chart with the HUD's button, drags it onto the place, and sets the course with the
/// place's Go (the chart's own, for a place still in the fog, which has no panel yet); `onTheChart` runs just
/// before. Then closes the chart, back to the deck, with the ship under way.
void SetCourse(GameDriver& game, const MapPoint& place, FunctionRef<void()> onTheChart = [] {});

/// The live objects by class, once the frame's garbage is gone (scene objects, components, futures, models
/// and assets are all objects), the subscriptions of the event bus and the objects of the graphics context.
std::map<std::string, int> LiveObjects();
/// "3 more Foo" for each class that has more objects now than before.
std::vector<std::string> Growth(const std::map<std::string, int>& before,
                                const std::map<std::string, int>& after);

} // namespace Saltwake::Play
