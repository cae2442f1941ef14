#pragma once

#include "Base/Enum.h"
#include "Engine/Scene/Component.h"
#include "World/Game.WorldEncounter/Library.h"

namespace Saltwake::Models {
struct EncounterRoom;
}
namespace Saltwake::World {
class HeroPartyView;
}

namespace Saltwake::WorldEncounter {

enum class TeleportType { None = 0, Boss = 1 };
SALTWAKE_ENUM_NAMES(TeleportType, None, Boss)

/// A teleport of a room, paired when the encounter is built with the one of the same id in another room.
class EncounterTeleportInteractiveObject final : public Component {
public:
    /// Empty when it has no partner.
    Weak<EncounterTeleportInteractiveObject> ConnectedTeleport;
    Weak<HeroPartyView> HeroParty;
    Ref<EncounterRoom> Room;

    const std::string& TeleportId() const { return _teleportId; }
    TeleportType GetTeleportType() const { return _teleportType; }
    bool Locked() const { return _locked; }
    void SetLocked(bool locked) { _locked = locked; }

    /// Whether the hero may use it: unlocked, and with a partner to lead to.
    bool CanUse() const;
    /// Moves the party to the partner and starts the living enemies' behaviour anew.
    void Use();

    void Describe(Fields& fields) override;

private:
    std::string _teleportId;
    TeleportType _teleportType = TeleportType::None;
    bool _locked = false;
};

/// Moves the current hero to `target` in `room`, snapping the camera, and lets every living enemy lose track.
void TeleportParty(HeroPartyView& party, SceneObject& target, EncounterRoom& room);

/// The end of the encounter: using it opens the victory window.
class ExitEncounterInteractiveObject final : public Component {
public:
    void Use();
};

} // namespace Saltwake::WorldEncounter
