#pragma once

#include "Model/Game.Models/Associations/Association.h"
#include "Model/Game.Models/Characters/CharacterTypes.h"

namespace Saltwake::Models {

struct KillAssociationDescription final : AssociationDescription {
    KillAssociationDescription(const RawNode& node, IContext& context);

    /// One kind of enemy; empty for any.
    const std::string EnemyPath = Node().GetString("path");
    const int Amount = Node().GetInt("amount");
    /// None for any.
    CharacterSubType SubType = CharacterSubType::None;
};

/// Defeat so many enemies. A death counts whatever caused it.
class KillAssociation final : public CountingAssociation<KillAssociationDescription> {
public:
    static constexpr std::string_view StaticType = "kill";

    using CountingAssociation::CountingAssociation;

    void Connect() override;
    bool Check() override { return GetAmount() >= GetDescription().Amount; }

private:
    void OnDie(const CoreParams& params);
};

} // namespace Saltwake::Models
