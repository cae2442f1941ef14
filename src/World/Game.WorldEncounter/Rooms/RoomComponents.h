#pragma once

#include "Base/Signal.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Scene/Component.h"
#include "World/Game.WorldEncounter/Library.h"

namespace Saltwake::Engine {
class Collider;
}
namespace Saltwake::Models {
struct EncounterRoom;
}

namespace Saltwake::WorldEncounter {

/// Marks a room whose skill aura the mini-map shows.
class RoomAuraComponent final : public Component {
public:
    std::string AuraType;
    void Describe(Fields& fields) override;
};

/// The trigger in an open door that tells which room the party has walked into. Of all the gates that touch
/// the player in one frame, it reports only when there is exactly one, so a doorway where two entrances
/// overlap changes nothing.
class GateComponent final : public Component {
public:
    Signal<EncounterRoom&> Entered;

    void SetRoom(EncounterRoom& room);

    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    Weak<Collider> _collider;
    EncounterRoom* _room = nullptr;
    ColliderFilter _filter;
};

} // namespace Saltwake::WorldEncounter
