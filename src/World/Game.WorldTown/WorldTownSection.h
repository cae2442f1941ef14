#pragma once

#include "World/Game.WorldLocation/PlaySectionBase.h"
#include "World/Game.WorldTown/Library.h"

namespace Saltwake::WorldTown {

class TownView;

} // namespace Saltwake::WorldTown

namespace Saltwake::WorldLocation {
extern template class PlaySectionBase<WorldTown::TownView>;
}

namespace Saltwake::WorldTown {

/// The play section of a town: the road of a location without comics, enemies or loot.
class WorldTownSection final : public PlaySectionBase<TownView> {
public:
    static constexpr std::string_view Content = "Scenes/TownContent";
    static constexpr std::string_view ContentName = "TownContent";
    static constexpr std::string_view Canvas = "TownCanvas";

    WorldTownSection();

    SectionName Name() const override { return SectionName::Town; }

private:
    void OnSectionStart() override;
    Routine Init();
    Routine UnInit() override;
};

} // namespace Saltwake::WorldTown
