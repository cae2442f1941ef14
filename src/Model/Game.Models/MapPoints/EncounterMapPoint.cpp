/*
 * Links a map point to encounters in the collection that its description names. `Enter` picks or
 * creates an encounter and hands it to `CurrentEncounter`, and `Exit` finishes it there and may
 * begin the cooldown. The key and the cooldown's end are saved, so both outlast a reload.
 */
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/ActiveEncounters.h"
#include "Model/Game.Models/Encounters/CurrentEncounter.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"

namespace Saltwake::Models {

EncounterMapPointDescription::EncounterMapPointDescription(const RawNode& node, IContext& context)
    : MapPointDescription(node, context) {
    CheckMapPosition = node.GetBool("checkMapPosition", true);
}

EncounterMapPoint::EncounterMapPoint(const RawNode& initNode, MapPointCategories& categories,
                                     EncounterMapPointDescription& description, IContext& context)
    : ReferentialModelBase(initNode, categories, description, context) {
    TakeFixedOrSavedPlace();
}

void EncounterMapPoint::OnInitialize() {
    if (!_encounterKey || _encounterKey->empty()) return;
    // The saved encounter may no longer exist; its key is then dropped, and the next entry starts
    // a new one.
    if (Instances().HasKey(*_encounterKey)) _encounter = &Instances()[*_encounterKey];
    else _encounterKey.reset();
}

EncounterInstanceCollection& EncounterMapPoint::Instances() const {
    return PathUtil::GetModel<EncounterInstanceCollection>(GetContext(), Description().EncounterPath);
}

bool EncounterMapPoint::InCooldown() const {
    // A cooldown of 5000 set at time 20000 ends at 25000, and at exactly 25000 the point is open.
    // With `CooldownMs` at 0 a saved end time is ignored.
    return Description().CooldownMs > 0 && GetContext().UtcNow() < _cooldownTs;
}

bool EncounterMapPoint::PointAdditionalCheck() const {
    if (InCooldown()) throw Error("MapPoint Cooldown");
    return true;
}

void EncounterMapPoint::Enter() {
    const auto& activeEncounters = GetContext().GetChild<ActiveEncounters>(BlEntityId::ActiveEncounters);
    // The link alone is not enough, since it stays set after the encounter has stopped being
    // active.
    if (_encounter && activeEncounters.Exists(*_encounter)) StartEncounter();
    else StartNew();
}

void EncounterMapPoint::StartEncounter() {
    GetContext().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter).StartEncounter(*_encounter, true);
}

void EncounterMapPoint::StartNew() {
    _encounter = &Instances().AddChild();
    _encounterKey = _encounter->Key();
    StartEncounter();
}

void EncounterMapPoint::Exit() {
    auto& currentEncounter = GetContext().GetChild<CurrentEncounter>(BlEntityId::CurrentEncounter);
    currentEncounter.Finish();

    // `RanAway` is read after `Finish`, so `Finish` must leave it intact. Running away or losing
    // the whole party starts no cooldown.
    if (Description().CooldownMs <= 0 || currentEncounter.RanAway()) return;
    if (GetContext().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).CheckIsAnybodyAlive())
        _cooldownTs = GetContext().UtcNow() + Description().CooldownMs;
}

void EncounterMapPoint::DestroyEncounter() {
    if (_encounter) _encounter->Destroy();
    // Link and key go together, so neither the next entry nor the save refers to the destroyed
    // encounter. The cooldown stays.
    _encounter = nullptr;
    _encounterKey.reset();
}

Json EncounterMapPoint::Serialize() {
    return SerializeUtil::SetArgs({{"x", X()}, {"y", Y()}, {"k", _encounterKey}, {"cd", _cooldownTs}});
}

} // namespace Saltwake::Models
