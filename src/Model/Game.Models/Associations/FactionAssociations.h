/*
 * Declares two faction tasks that override `Check` to look at actual progress instead of the
 * completed flag. Both find their faction by path on construction and watch it from `Connect` on.
 * Only the first has progress of its own to save and renew.
 */
#pragma once

#include "Model/Game.Models/Associations/Association.h"
#include "Model/Game.Models/Factions/Faction.h"

namespace Saltwake::Models {

struct AddReputationAssociationDescription final : AssociationDescription {
    using AssociationDescription::AssociationDescription;

    /// A path.
    const std::string Faction = Node().GetString("faction");
    const int Reputation = Node().GetInt("reputation");
};

/// Gain so much reputation with a faction.
class AddReputationAssociation final : public AssociationOf<AddReputationAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "addReputation";

    using AssociationOf::AssociationOf;

    /// Gained so far.
    int Reputation() const { return _reputation; }

    void Connect() override;
    // A full counter loaded from a save is fulfilled even if the completed flag is not set.
    bool Check() override { return _reputation >= GetDescription().Reputation; }
    void Renew() override;
    Json Serialize() override;

private:
    void OnChange(const FactionHandlerArgs& args);
    int GetGain(const FactionHandlerArgs& args) const;

    // Member initializers run after the base is built, which `GetContext` and `GetDescription`
    // need. The inherited constructors run them too.
    Link<Faction> _faction = &PathUtil::GetModel<Faction>(GetContext(), GetDescription().Faction);
    int _reputation = InitNode().GetInt("r");
};

struct ReputationLevelAssociationDescription final : AssociationDescription {
    using AssociationDescription::AssociationDescription;

    /// A path.
    const std::string Faction = Node().GetString("faction");
    const int ReputationLevel = Node().GetInt("level");
};

/// Stand at a reputation level, or above, with a faction.
class ReputationLevelAssociation final : public AssociationOf<ReputationLevelAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "repLevel";

    using AssociationOf::AssociationOf;

    void Connect() override;
    // Read from the faction on each call, so the answer follows the level down as well as up, even
    // after completion.
    bool Check() override { return _faction->ReputationLevel() >= GetDescription().ReputationLevel; }

private:
    Link<Faction> _faction = &PathUtil::GetModel<Faction>(GetContext(), GetDescription().Faction);
};

} // namespace Saltwake::Models
