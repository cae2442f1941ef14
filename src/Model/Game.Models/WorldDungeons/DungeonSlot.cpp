/*
 * Keeps the state of one dungeon slot: which encounter map point it leads to and whether its
 * encounter was finished. Enter picks the point if there is none and sends the party there; the
 * Finished event of the current encounter later comes back to OnEncounterFinish, which marks the
 * slot. The point is saved as a path and turned back into a link on load, so the path and the link
 * must be set and cleared together.
 */
#include "Model/Game.Models/WorldDungeons/DungeonSlot.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"

namespace Saltwake::Models {

void DungeonSlotDescription::Initialize() {
    Requirement = RequirementFactory::Create(Node().GetNode("requirement"), GetContext());
    Choice = ChoiceFactory::Create(Node().GetNode("choice"), GetContext());
    QuestRequirement = RequirementFactory::Create(Node().GetNode("questRequirement"), GetContext());
}

void DungeonSlot::OnInitialize() {
    // After a load the path is known but the link is not. A missing or empty path means that no
    // point has been picked.
    if (_mapPointPath && !_mapPointPath->empty())
        _encounterMapPoint = &PathUtil::GetModel<EncounterMapPoint>(GetContext(), *_mapPointPath);

    auto& currentEncounter = GetContext().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
    currentEncounter.Attach(currentEncounter.Categories().Finished, this, &DungeonSlot::OnEncounterFinish);
}

void DungeonSlot::Enter() {
    // The quest requirement is weighed only while no point is held, so a quest that starts later
    // does not change the slot until Clear.
    if (!_encounterMapPoint) {
        if (Description().QuestRequirement->Check())
            _encounterMapPoint =
                &PathUtil::GetModel<EncounterMapPoint>(GetContext(), Description().QuestMapPoint);
        else _encounterMapPoint = Description().Choice->GetModel<EncounterMapPoint>();
        _mapPointPath = _encounterMapPoint->GetPath(true);
    }

    GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint).Enter(*_encounterMapPoint);
    // Makes the encounter expire as soon as the party leaves it.
    Deref(_encounterMapPoint->GetEncounter()).SetLivingTimeTs(0);
}

void DungeonSlot::OnEncounterFinish() {
    const auto& currentEncounter = GetContext().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
    // The event concerns whichever encounter is current, so it is matched with the slot's own.
    // Running away does not count as finishing.
    if (_encounterMapPoint && currentEncounter.Current() == _encounterMapPoint->GetEncounter() &&
        !currentEncounter.RanAway())
        _isCompleted = true;
}

void DungeonSlot::Clear() {
    // The encounter is reached through the link, so it must be destroyed before the link is
    // dropped.
    if (_encounterMapPoint) _encounterMapPoint->DestroyEncounter();
    _encounterMapPoint = nullptr;
    // A path left behind would bring the old point back on the next load.
    _mapPointPath.reset();
}

Json DungeonSlot::Serialize() {
    // These keys are the ones the member initializers read back.
    return SerializeUtil::SetArgs({{"com", _isCompleted}, {"mp", _mapPointPath}});
}

bool DungeonSlotRequirement::Check() {
    return PathUtil::GetModel<DungeonSlot>(GetContext(), _slotPath).IsCompleted();
}

} // namespace Saltwake::Models
