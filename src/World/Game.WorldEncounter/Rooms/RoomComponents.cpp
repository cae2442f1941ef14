/*
 * Gathers the rooms of touched gates into one shared list during the update and settles the list
 * in the late update. The first gate to run there reports a lone entry and empties the list for
 * the others. The gate that raises the signal can therefore differ from the one touched, so a
 * listener must go by the room it is passed.
 */
#include "World/Game.WorldEncounter/Rooms/RoomComponents.h"

#include "Engine/ApplicationStatic.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Fields.h"
#include "Engine/Scene/SceneObject.h"
#include "Model/Game.Models/Encounters/EncounterRoom.h"
#include "Shell/Game/Common/GameLayers.h"

namespace Saltwake::WorldEncounter {
namespace {

/// The rooms whose gates touched the player in this frame, shared by all gates.
ApplicationStatic<std::vector<EncounterRoom*>> roomsToChange;

} // namespace

void RoomAuraComponent::Describe(Fields& fields) {
    fields.Optional("auraType", AuraType);
}

void GateComponent::OnCreate() {
    if (auto* collider = GetSceneObject().GetComponent<Collider>()) {
        _collider = collider;
        collider->SetTrigger(true);
    }
}

void GateComponent::SetRoom(EncounterRoom& room) {
    _room = &room;
    _filter = ColliderFilter::WithoutTriggers(LayerUtil::GetLayerMask(GameLayers::Player));
}

void GateComponent::OnUpdate() {
    if (!_room || !_collider) return;
    if (!Physics::Overlap(*_collider, _filter).empty()) roomsToChange->push_back(_room);
}

void GateComponent::OnLateUpdate() {
    if (roomsToChange->size() == 1) {
        EncounterRoom& room = *roomsToChange->front();
        // Emptied before the signal is raised, so that gates running later this frame find nothing
        // to report again.
        roomsToChange->clear();
        Entered(room);
        return;
    }
    roomsToChange->clear();
}

void GateComponent::OnDestroy() {
    Entered.Clear();
    roomsToChange->clear();
}

} // namespace Saltwake::WorldEncounter
