/*
 * Declares three hero tasks that differ in their `StaticType` and in the event their `Connect`
 * listens to. They share one description type that adds no fields to the base, so it holds nothing
 * that could narrow a task to one hero or ask for a number of times. A task that needs such a
 * limit wants a description of its own and a handler that reads it.
 */
#pragma once

#include "Model/Game.Models/Associations/Association.h"

namespace Saltwake::Models {

struct CharacterAssociationDescription final : AssociationDescription {
    using AssociationDescription::AssociationDescription;
};

/// Raise any hero's level.
class CharacterLevelUpAssociation final : public AssociationOf<CharacterAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "cLevelUp";

    using AssociationOf::AssociationOf;

    void Connect() override;
};

/// Upgrade an item slot of any hero.
class CharacterSkillUpgradeAssociation final : public AssociationOf<CharacterAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "cSkillUpgrade";

    using AssociationOf::AssociationOf;

    void Connect() override;
};

/// Raise any hero's grade.
class CharacterUpgradeAssociation final : public AssociationOf<CharacterAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "cUpgrade";

    using AssociationOf::AssociationOf;

    void Connect() override;
};

} // namespace Saltwake::Models
