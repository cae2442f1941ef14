/*
 * Ties four tasks to the ship models they depend on. The build and upgrade tasks listen to the
 * whole building collection and pick out their own building in the shared `OnBuildingEvent`. The
 * other two watch a single model and judge its present state in `Check`, so they ask for a level
 * reached and not for one more event. Their link is set in `OnInitialize`, which therefore has to
 * run before `Connect` or `Check`.
 */
#include "Model/Game.Models/Associations/ShipAssociations.h"

#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Ship/ShipUpgrade.h"
#include "Model/Game.Models/ShipBuildings/ShipBuilding.h"

namespace Saltwake::Models {

BuildingEventAssociation::BuildingEventAssociation(const RawNode& initNode,
                                                   BuildingEventAssociationDescription& description,
                                                   AssociationCategories& categories, IContext& context)
    : AssociationOf(initNode, description, categories, context) {
    if (!description.BuildingPath.empty())
        _shipBuilding = &PathUtil::GetModel<ShipBuilding>(context, description.BuildingPath);
}

void BuildingEventAssociation::OnBuildingEvent(const CoreParams& params) {
    // The collection reports events of all its buildings, so the sender is compared by address
    // with the one from the description.
    if (&params.ModelPath.GetSelf() == _shipBuilding.Get()) Complete();
}

void BuildBuildingAssociation::Connect() {
    auto& buildings = GetContext().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding);
    // Either event is enough to complete the task.
    Watch(buildings, buildings.Categories().Installed, &BuildBuildingAssociation::OnBuildingEvent);
    Watch(buildings, buildings.Categories().BuildingAdded, &BuildBuildingAssociation::OnBuildingEvent);
}

void UpgradeBuildingAssociation::Connect() {
    auto& buildings = GetContext().GetChild<ShipBuildingCollection>(BlEntityId::ShipBuilding);
    Watch(buildings, buildings.Categories().Upgraded, &UpgradeBuildingAssociation::OnBuildingEvent);
}

void HasBuildingAssociation::OnInitialize() {
    _shipBuilding = &PathUtil::GetModel<ShipBuilding>(GetContext(), GetDescription().Path);
}

void HasBuildingAssociation::Connect() {
    const ShipBuildingCategories& categories = _shipBuilding->Categories();
    // `Check` has two conditions and either may be the last to come true, so both events are
    // watched.
    Watch(*_shipBuilding, categories.BuildingAdded, &HasBuildingAssociation::CompleteIfFulfilled);
    Watch(*_shipBuilding, categories.Upgraded, &HasBuildingAssociation::CompleteIfFulfilled);
}

bool HasBuildingAssociation::Check() {
    // With grade 2 asked for, a building of grade 3 that is not built fails, and so does a built
    // one of grade 1.
    return _shipBuilding->CurrentGradeNumber() >= GetDescription().Grade && _shipBuilding->Built();
}

void ShipyardUpgradeAssociation::OnInitialize() {
    _shipUpgrade = &PathUtil::GetModel<ShipUpgrade>(GetContext(), GetDescription().Path);
}

void ShipyardUpgradeAssociation::Connect() {
    Watch(*_shipUpgrade, _shipUpgrade->Categories().LevelUp,
          &ShipyardUpgradeAssociation::CompleteIfFulfilled);
}

bool ShipyardUpgradeAssociation::Check() {
    return _shipUpgrade->Level() >= GetDescription().Grade;
}

} // namespace Saltwake::Models
