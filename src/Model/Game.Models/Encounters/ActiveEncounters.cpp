#include "Model/Game.Models/Encounters/ActiveEncounters.h"

#include "Base/Lists.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Encounters/Encounter.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/MapPoints/EncounterMapPoint.h"

namespace Saltwake::Models {

ActiveEncounters::ActiveEncounters(const RawNode& initNode, IContext& context)
    : ModelBase(std::string(BlEntityId::ActiveEncounters), initNode, context) {}

void ActiveEncounters::OnInitialize() {
    for (Encounter& encounter :
         DeserializeUtil::GetModelsByPathLinks<Encounter>(InitNode().GetNode("e"), GetContext()))
        Add(encounter);

    auto& currentMapPoint = GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
    currentMapPoint.Attach(currentMapPoint.Categories().PreEntered, this, &ActiveEncounters::OnPreEnter);
    currentMapPoint.Attach(currentMapPoint.Categories().Entered, this, &ActiveEncounters::OnEnter);
}

Json ActiveEncounters::Serialize() {
    return SerializeUtil::SetArgs({{"e", SerializeUtil::GetPathLinks(_encounters)}});
}

bool ActiveEncounters::Exists(const Encounter& encounter) const {
    return Contains(_encounters, &encounter);
}

void ActiveEncounters::Add(Encounter& encounter) {
    _encounters.emplace_back(&encounter);
    encounter.Destroyed.Add(Signal<IModel&>::Handler::Weakly(this, &ActiveEncounters::OnEncounterDestroy));
}

void ActiveEncounters::OnPreEnter() {
    const int64_t now = GetContext().UtcNow();
    for (const Link<Encounter>& encounter : Snapshot(_encounters)) {
        if (encounter->Description().LivingTimeMs >= 0 && now >= encounter->LivingTimeTs())
            encounter->Destroy();
    }
}

void ActiveEncounters::OnEnter(const CoreParams& params) {
    const auto* point = As<EncounterMapPoint>(params.ModelPath.GetSelf<CurrentMapPoint>().Current());
    Encounter* encounter = point ? point->GetEncounter() : nullptr;
    if (encounter && !Exists(*encounter)) Add(*encounter);
}

void ActiveEncounters::OnEncounterDestroy(IModel& encounter) {
    RemoveFirst(_encounters, &CastTo<Encounter>(encounter));
}

} // namespace Saltwake::Models
