#pragma once

#include "Shell/Game/Sections/SectionBase.h"
#include "World/Game.WorldEncounter/Library.h"

namespace Saltwake::Game {
class SequenceSceneDisabler;
}
namespace Saltwake::World {
class WorldSection;
}

namespace Saltwake::WorldEncounter {

class EncounterView;

/// The play section of one encounter, on top of the world: it loads the encounter's scene, builds the
/// `EncounterView` of the model's current encounter, and takes it all down again when the party leaves.
class WorldEncounterSection final : public SectionBase {
public:
    static constexpr std::string_view Content = "Scenes/EncounterContent";
    static constexpr std::string_view ContentName = "EncounterContent";
    static constexpr std::string_view DungeonCanvas = "DungeonCanvas";
    static constexpr std::string_view MiniMapCanvas = "MiniMapCanvas";

    WorldEncounterSection();

    SectionName Name() const override { return SectionName::Encounter; }
    void Suspend() override;
    void Resume() override;
    /// Drops the view, so that what it keeps on the device is written and nothing of the level outlives it.
    void OnApplicationQuit() override;

    EncounterView* View() const { return _encounter.Get(); }

    /// Deletes what the device keeps of encounters that the player no longer has.
    static void CleanMapCache();
    /// The five actions of the bosses' machines, once.
    static void RegisterBossActions();

private:
    void OnSectionStart() override;
    Routine Init();
    Routine UnInit() override;
    static void RegisterOnce();

    Ref<SequenceSceneDisabler> _sequenceSceneDisabler;
    Ref<EncounterView> _encounter;
    Weak<WorldSection> _worldSection;
};

} // namespace Saltwake::WorldEncounter
