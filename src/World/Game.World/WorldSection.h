#pragma once

#include "Shell/Game/Sections/SectionBase.h"
#include "World/Game.World/Section/DeveloperPanel.h"

namespace Saltwake::World {

/// The section of the scene "World", which stays loaded beneath every play section until a restart. It loads
/// what all levels share, and holds their services and the canvases of the HUD. `WorldExtensions` is how
/// other features take part.
class WorldSection final : public SectionBase {
public:
    static constexpr std::string_view WorldCanvas = "WorldCanvas";
    static constexpr std::string_view FlyingDamageCanvas = "FlyingDamageCanvas";

    /// For a play section, before it builds its level's view. Throws while another level has one.
    static void CreateWorldLevelData();
    /// For a play section, after it has dropped its level's view.
    static void DestroyWorldLevelData();

    SectionName Name() const override { return SectionName::World; }
    void Suspend() override;
    void Resume() override;

    void OnGui() override;

private:
    void OnSectionStart() override;
    Routine Init();
    void Enter();
    Routine UnInit() override;
    void OnServerError();

    DeveloperPanel _developerPanel;
};

} // namespace Saltwake::World
