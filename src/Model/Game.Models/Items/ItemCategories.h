#pragma once

#include "Base/Object.h"
#include "Model/BLFrameworkV3/Core/EventCategory.h"
#include "Model/Game.Models/Items/ItemTypes.h"
#include "Model/Game.Models/Library.h"

#include <optional>
#include <string>
#include <vector>

namespace Saltwake::Models {

class Effect;
class EffectExtraData;
class ICharacter;

/// The effects that a use created on its target. Absent when the use did not happen, or had none to create.
using AppliedEffects = std::optional<std::vector<Ref<Effect>>>;

/// `UseConsumable` fills only `Target`.
struct UseItemHandlerArgs {
    EffectGroupType Group = EffectGroupType::Auto;
    /// The hit, if there was one.
    EffectExtraData* Data = nullptr;
    ICharacter* Owner = nullptr;
    ICharacter* Target = nullptr;
    AppliedEffects Effects = {};
};

struct DropItemHandlerArgs {
    /// `Unpacked`.
    Ref<IRewardResult> RewardResult = nullptr;
    /// `PickedUp`: the drop's collection and id, which an earlier handler may already have taken it out of.
    std::string Path = {};
    std::string Key = {};
};

struct EquipItemHandlerArgs {
    int OldEnchantment = 0;
    int NewEnchantment = 0;
};

struct EquipItemGradeCategories {};

/// The events of all kinds of item, shared by every item of one root collection.
struct ItemCategories {
    EventCategoryOf<DropItemHandlerArgs> Unpacked;
    EventCategoryOf<DropItemHandlerArgs> PickedUp;
    EventCategory DroppedDown;
    EventCategory Destroyed;
    EventCategoryOf<UseItemHandlerArgs> Used;
    /// A unit was spent; the inventory takes it away on this.
    EventCategoryOf<UseItemHandlerArgs> UseConsumable;
    EquipItemGradeCategories EquipItemGrade;
    EventCategory Upgraded;
    /// After every attempt, also one that left the level as it was.
    EventCategoryOf<EquipItemHandlerArgs> EnchantmentChanged;
};

} // namespace Saltwake::Models
