#pragma once

#include "tests/Play/Support/GameTest.h"

#include <map>
#include <set>
#include <span>
#include <typeinfo>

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

/// The live objects by class, once the frame's garbage is gone (scene objects, components, futures, models
/// and assets are all objects), the subscriptions of the event bus and the objects of the graphics context.
std::map<std::string, int> LiveObjects();
/// "3 more Foo" for each class that has more objects now than before.
std::vector<std::string> Growth(const std::map<std::string, int>& before,
                                const std::map<std::string, int>& after);

} // namespace Saltwake::Play
