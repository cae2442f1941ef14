#pragma once

#include "Model/Game.Models/Associations/Association.h"

namespace Saltwake::Models {

class ShipBuilding;
class ShipUpgrade;

struct BuildingEventAssociationDescription : AssociationDescription {
    using AssociationDescription::AssociationDescription;

    /// Without one the task can never be done.
    const std::string BuildingPath = Node().GetString("path");
};

using BuildBuildingAssociationDescription = BuildingEventAssociationDescription;
using UpgradeBuildingAssociationDescription = BuildingEventAssociationDescription;

/// The base of the tasks that wait for something to happen to one ship building.
class BuildingEventAssociation : public AssociationOf<BuildingEventAssociationDescription> {
public:
    BuildingEventAssociation(const RawNode& initNode, BuildingEventAssociationDescription& description,
                             AssociationCategories& categories, IContext& context);

    /// Throws when the description names none.
    ShipBuilding& GetShipBuilding() const { return *_shipBuilding; }

protected:
    void OnBuildingEvent(const CoreParams& params);

private:
    Link<ShipBuilding> _shipBuilding;
};

/// Build a building, or put it back on the deck.
class BuildBuildingAssociation final : public BuildingEventAssociation {
public:
    static constexpr std::string_view StaticType = "build";

    using BuildingEventAssociation::BuildingEventAssociation;

    void Connect() override;
};

/// Upgrade a building once more.
class UpgradeBuildingAssociation final : public BuildingEventAssociation {
public:
    static constexpr std::string_view StaticType = "bUpgrade";

    using BuildingEventAssociation::BuildingEventAssociation;

    void Connect() override;
};

struct HasBuildingAssociationDescription final : AssociationDescription {
    using AssociationDescription::AssociationDescription;

    const std::string Path = Node().GetString("path");
    const int Grade = Node().GetInt("grade");
};

/// Own a building of at least some grade.
class HasBuildingAssociation final : public AssociationOf<HasBuildingAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "hBuilding";

    using AssociationOf::AssociationOf;

    void Connect() override;
    bool Check() override;

private:
    void OnInitialize() override;

    Link<ShipBuilding> _shipBuilding;
};

struct ShipyardUpgradeAssociationDescription final : AssociationDescription {
    using AssociationDescription::AssociationDescription;

    const std::string Path = Node().GetString("path");
    const int Grade = Node().GetInt("grade");
};

/// Have a part of the ship at some level or above.
class ShipyardUpgradeAssociation final : public AssociationOf<ShipyardUpgradeAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "sUpgrade";

    using AssociationOf::AssociationOf;

    void Connect() override;
    bool Check() override;

private:
    void OnInitialize() override;

    Link<ShipUpgrade> _shipUpgrade;
};

} // namespace Saltwake::Models
