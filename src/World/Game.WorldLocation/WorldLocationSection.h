#pragma once

#include "World/Game.WorldLocation/Library.h"
#include "World/Game.WorldLocation/PlaySectionBase.h"

namespace Saltwake::WorldLocation {

class LocationView;

extern template class PlaySectionBase<LocationView>;

/// The play section of a location: on top of the world it loads the location's scenes, plays the comics of
/// its map point and builds the `LocationView`, and takes it all down when the party leaves.
class WorldLocationSection final : public PlaySectionBase<LocationView> {
public:
    static constexpr std::string_view Content = "Scenes/LocationContent";
    static constexpr std::string_view ContentName = "LocationContent";
    static constexpr std::string_view Canvas = "LocationCanvas";

    WorldLocationSection();

    SectionName Name() const override { return SectionName::Location; }

private:
    void OnSectionStart() override;
    Routine Init();
    Routine UnInit() override;
};

} // namespace Saltwake::WorldLocation
