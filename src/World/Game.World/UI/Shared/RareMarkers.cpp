/*
 * Turns a rarity number into a new badge object, by using the number as an index into a table of
 * makers.
 */
#include "World/Game.World/UI/Shared/RareMarkers.h"

namespace Saltwake::World {

namespace RareMarkerUIFactory {

Ref<RareMarkerUIBase> Create(int rarity) {
    using Make = Ref<RareMarkerUIBase> (*)();
    // The position in the table is the rarity, so the order matters: 0 makes RareMarkerCommonUI
    // and 5 makes RareMarkerMythicalUI. Nothing is built until the chosen entry is called.
    static constexpr Make kinds[] = {
        []() -> Ref<RareMarkerUIBase> { return New<RareMarkerCommonUI>(); },
        []() -> Ref<RareMarkerUIBase> { return New<RareMarkerUncommonUI>(); },
        []() -> Ref<RareMarkerUIBase> { return New<RareMarkerRareUI>(); },
        []() -> Ref<RareMarkerUIBase> { return New<RareMarkerEpicUI>(); },
        []() -> Ref<RareMarkerUIBase> { return New<RareMarkerLegendUI>(); },
        []() -> Ref<RareMarkerUIBase> { return New<RareMarkerMythicalUI>(); },
    };
    if (rarity < 0 || rarity >= static_cast<int>(std::size(kinds)))
        throw OutOfRangeError(fmt::format("There is no rarity marker for rarity {}", rarity));
    return kinds[rarity]();
}

} // namespace RareMarkerUIFactory

} // namespace Saltwake::World
