#pragma once

#include "Shell/Game/Sections/SectionBase.h"
#include "World/Game.WorldDungeon/Library.h"

namespace Saltwake::Game {
class SequenceSceneDisabler;
}

namespace Saltwake::WorldDungeon {

class WorldDungeonView;

/// The play section of a world dungeon's hub. Its camera and canvas are in its own scene.
class WorldDungeonSection final : public SectionBase {
public:
    static constexpr std::string_view Canvas = "WorldDungeonCanvas";

    WorldDungeonSection();

    SectionName Name() const override { return SectionName::WorldDungeon; }
    void Suspend() override;
    void Resume() override;
    /// Drops the view, so that nothing of the level outlives the program.
    void OnApplicationQuit() override;

    WorldDungeonView* View() const { return _worldDungeonView.Get(); }

private:
    void OnSectionStart() override;
    Routine Init();
    Routine UnInit() override;

    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;
    Ref<WorldDungeonView> _worldDungeonView;
};

} // namespace Saltwake::WorldDungeon
