#pragma once

#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/Game.Models/Items/InventoryItem.h"

namespace Saltwake::Models {

class CurrentMapPoint;
class EffectInstanceCollection;

struct UseItemDescription : InventoryItemDescription {
    UseItemDescription(const RawNode& node, IContext& context);

    /// Empty for a group that the item lacks.
    const std::vector<std::string>& GetEffects(EffectGroupType group) const;

    /// The paths of the effects of each group.
    const OrderedMap<EffectGroupType, std::vector<std::string>> Effects;
    const int CooldownMs = Node().GetInt("cooldown");
    /// A use also reaches the other living heroes of the current party.
    const bool Party = Node().GetBool("party");
};

/// An item that puts temporary effects on a character, no more often than its cooldown allows.
class UseItem : public ReferentialModelBase<ItemCategories, UseItemDescription, InventoryItem> {
public:
    using EffectGroups = OrderedMap<EffectGroupType, std::vector<Link<EffectInstanceCollection>>>;

    using ReferentialModelBase::ReferentialModelBase;

    /// Null for an item that nobody wears.
    ICharacter* Owner() const { return _owner; }
    void SetOwner(ICharacter* owner);

    /// From 0 right after a use to 1 when the cooldown is over.
    float GetCooldown() const;
    virtual bool IsReady() const;

    const EffectGroups& EffectCollections() const { return _effectCollections; }
    bool HasEffects(EffectGroupType group) const { return _effectCollections.Contains(group); }

    /// Applies the group's effects and raises `Used`; a consumable or a hero-upgrade item loses a unit. Does
    /// nothing while cooling down, or when the owner or the target is dead. `data` is the hit, if any.
    AppliedEffects Use(EffectGroupType group, ICharacter& target, EffectExtraData* data = nullptr);
    /// The effects alone: no checks, no cooldown and no event.
    AppliedEffects ApplyTemporaryEffects(EffectGroupType group, ICharacter& target, EffectExtraData* data);

    Json Serialize() override;

protected:
    void OnInitialize() override;

    /// A hero that has not been opened can neither use an item nor have one used on it.
    static void RequireAvailable(ICharacter& character);
    Effect& ApplyEffect(EffectInstanceCollection& effects, ICharacter& target, EffectExtraData* data);

private:
    bool IgnoresCooldown() const;
    void ApplyToRestOfParty(EffectGroupType group, EffectExtraData* data);

    EffectGroups _effectCollections;
    int64_t _cooldownTs = InitNode().GetLong("ts");
    Link<CurrentMapPoint> _currentMapPoint;
    Link<ICharacter> _owner;
};

} // namespace Saltwake::Models
