#pragma once

#include "World/Game.WorldDungeon/Library.h"
#include "World/Game.WorldLocation/PlaySectionBase.h"

namespace Saltwake::WorldDungeon {

class WorldDungeonView;

} // namespace Saltwake::WorldDungeon

namespace Saltwake::WorldLocation {
extern template class PlaySectionBase<WorldDungeon::WorldDungeonView>;
}

namespace Saltwake::WorldDungeon {

/// The play section of a world dungeon's hub. Its camera and canvas are in its own scene.
class WorldDungeonSection final : public PlaySectionBase<WorldDungeonView> {
public:
    static constexpr std::string_view Canvas = "WorldDungeonCanvas";

    WorldDungeonSection();

    SectionName Name() const override { return SectionName::WorldDungeon; }

private:
    void OnSectionStart() override;
    Routine Init();
    Routine UnInit() override;
};

} // namespace Saltwake::WorldDungeon
