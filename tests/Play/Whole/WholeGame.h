#pragma once

#include "tests/Play/Support/GameTest.h"

#include <map>
#include <span>

namespace Saltwake::Play {

/// The places of the shipped chart that between them open every play section.
struct Place {
    std::string_view MapPoint;
    SectionName Section;
};
extern const std::array<Place, 5> EveryPlace;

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
