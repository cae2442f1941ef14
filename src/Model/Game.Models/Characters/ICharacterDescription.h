/*
 * Holds the fixed figures of a character, most of them read from the node by the member
 * initialisers as the object is built. The slots come later, in `Initialize`.
 */
#pragma once

#include "Model/BLFrameworkV3/Core/DescriptionBase.h"
#include "Model/Game.Models/Characters/CharacterTypes.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

struct ItemSlotDataSource;

/// The game data that heroes and enemies have in common.
struct ICharacterDescription : DescriptionBase {
    void Initialize() override;

    // Has no initialiser here, like `BaseCriticalPowerRating`, because its fallback differs by the
    // kind of character and comes through the constructor.
    const Factions Faction;
    const Models::CharacterSubType CharacterSubType =
        Node().GetEnum("subType", Models::CharacterSubType::None);

    const float SlowdownTime = Node().GetFloat("slowdownTime", 0.25f);
    const float MaxVerticalSpeed = Node().GetFloat("maxVerticalSpeed", 20);
    const float MaxHorizontalSpeed = Node().GetFloat("maxHorizontalSpeed", 6);

    const int BaseMeleeAttack = Node().GetInt("meleeAttack");
    const int BaseRangeAttack = Node().GetInt("rangeAttack");
    const int BaseMeleeResist = Node().GetInt("meleeResist");
    const int BaseRangeResist = Node().GetInt("rangeResist");
    // A rating, not a probability: the damage pipeline adds the points from effects, applies their
    // multiplier and reads the chance off a curve.
    const int BaseCriticalChanceRating = Node().GetInt("criticalChance");
    const int BaseCriticalPowerRating;
    const int BaseStaminaConsumptionRating = Node().GetInt("staminaConsumption");
    const int BaseManaByHitRating = Node().GetInt("manaByHit");

    // Not set until `Initialize` has run.
    Ref<ItemSlotDataSource> ItemSlots;

protected:
    ICharacterDescription(const RawNode& node, IContext& context, Factions defaultFaction,
                          std::string_view criticalPowerKey);
};

} // namespace Saltwake::Models
