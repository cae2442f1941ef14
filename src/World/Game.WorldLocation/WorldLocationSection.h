#pragma once

#include "Shell/Game/Sections/SectionBase.h"
#include "World/Game.WorldLocation/Library.h"

namespace Saltwake::Game {
class SequenceSceneDisabler;
}

namespace Saltwake::WorldLocation {

class LocationView;

/// The play section of a location: on top of the world it loads the location's scenes, plays the comics of
/// its map point and builds the `LocationView`, and takes it all down when the party leaves.
class WorldLocationSection final : public SectionBase {
public:
    static constexpr std::string_view Content = "Scenes/LocationContent";
    static constexpr std::string_view ContentName = "LocationContent";
    static constexpr std::string_view Canvas = "LocationCanvas";

    WorldLocationSection();

    SectionName Name() const override { return SectionName::Location; }
    void Suspend() override;
    void Resume() override;
    /// Drops the view, so that nothing of the level outlives the program.
    void OnApplicationQuit() override;

    LocationView* View() const { return _locationView.Get(); }

private:
    void OnSectionStart() override;
    Routine Init();
    Routine UnInit() override;

    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;
    Ref<LocationView> _locationView;
};

} // namespace Saltwake::WorldLocation
