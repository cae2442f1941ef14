#pragma once

#include "Shell/Game/Sections/SectionBase.h"
#include "World/Game.WorldTown/Library.h"

namespace Saltwake::Game {
class SequenceSceneDisabler;
}

namespace Saltwake::WorldTown {

class TownView;

/// The play section of a town: the road of a location without comics, enemies or loot.
class WorldTownSection final : public SectionBase {
public:
    static constexpr std::string_view Content = "Scenes/TownContent";
    static constexpr std::string_view ContentName = "TownContent";
    static constexpr std::string_view Canvas = "TownCanvas";

    WorldTownSection();

    SectionName Name() const override { return SectionName::Town; }
    void Suspend() override;
    void Resume() override;
    /// Drops the view, so that nothing of the level outlives the program.
    void OnApplicationQuit() override;

    TownView* View() const { return _townView.Get(); }

private:
    void OnSectionStart() override;
    Routine Init();
    Routine UnInit() override;

    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;
    Ref<TownView> _townView;
};

} // namespace Saltwake::WorldTown
