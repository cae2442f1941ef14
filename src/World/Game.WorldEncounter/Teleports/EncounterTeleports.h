#pragma once

#include "Engine/Audio/AudioClip.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectBase.h"
#include "World/Game.World/InteractiveObjects/InteractiveObjectButtonUIBase.h"
#include "World/Game.World/UI/MiniMap/MiniMapEntities.h"
#include "World/Game.WorldEncounter/Library.h"

namespace Saltwake::Models {
struct EncounterRoom;
}
namespace Saltwake::World {
class HeroPartyView;
}

namespace Saltwake::WorldEncounter {

/// A teleport of a room, paired when the encounter is built with the one of the same id in another room. Its
/// button moves the party there with the teleport's clip.
class EncounterTeleportInteractiveObject final : public InteractiveObjectBase {
public:
    /// Empty when it has no partner.
    Weak<EncounterTeleportInteractiveObject> ConnectedTeleport;
    Weak<HeroPartyView> HeroParty;
    Ref<EncounterRoom> Room;

    const std::string& TeleportId() const { return _teleportId; }
    TeleportType GetTeleportType() const { return _teleportType; }
    bool Locked() const { return _locked; }
    void SetLocked(bool locked) { _locked = locked; }

    /// None while locked, and none without a partner to lead to.
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

    void Describe(Fields& fields) override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}

    std::string _teleportId;
    TeleportType _teleportType = TeleportType::None;
    bool _locked = false;
    Ref<AudioClip> _clip;
};

class EncounterTeleportInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/UseInteractiveObjectButton"};

    EncounterTeleportInteractiveObjectButtonUI(HeroPartyView& heroPartyView, SceneObject& teleport,
                                               EncounterRoom& room, Ref<AudioClip> clip);

    ButtonOrder GetOrder() const override { return ButtonOrder::Use; }

private:
    void InnerOnClick() override;

    Weak<HeroPartyView> _heroPartyView;
    Weak<SceneObject> _teleport;
    Ref<EncounterRoom> _room;
    Ref<AudioClip> _clip;
};

/// Moves the current hero to `target` in `room`, snapping the camera, and lets every living enemy lose track.
void TeleportParty(HeroPartyView& party, SceneObject& target, EncounterRoom& room);

/// The end of the encounter: its button opens the victory window.
class ExitEncounterInteractiveObject final : public InteractiveObjectBase {
public:
    Ref<InteractiveObjectButtonUIBase> CreateButton() override;

private:
    void OnZoneEnter() override {}
    void OnZoneExit() override {}
};

class ExitEncounterInteractiveObjectButtonUI final : public InteractiveObjectButtonUIBase {
public:
    static constexpr UIPrefabAttribute Prefab{"UI/InteractiveObjects/ExitInteractiveObjectButton"};

    ButtonOrder GetOrder() const override { return ButtonOrder::Movement; }

private:
    void InnerOnClick() override;
};

} // namespace Saltwake::WorldEncounter
