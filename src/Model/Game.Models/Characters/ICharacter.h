#pragma once

#include "Model/BLFrameworkV3/Core/ReferentialModelBase.h"
#include "Model/Game.Models/Characters/ICharacterCategories.h"
#include "Model/Game.Models/Characters/ICharacterDescription.h"

namespace Saltwake::Models {

class EffectCalculatorCollection;
class ItemSlotCollection;

/// Whoever fights: a hero or an enemy. Effects target either, the damage pipelines harm either, and the world
/// follows either through the same events.
class ICharacter : public ReferentialModel {
public:
    /// As a `grade` argument: the character's own.
    static constexpr int OwnGrade = -1;

    ICharacter(const RawNode& initNode, ICharacterDescription& description, IContext& context);

    ICharacterDescription& CharacterDescription() const { return _characterDescription; }
    CharacterSubType GetCharacterSubType() const { return _characterDescription.CharacterSubType; }
    virtual ICharacterCategories& CommonCategories() const = 0;
    virtual CharacterType Type() const = 0;
    virtual Factions GetFaction() const = 0;

    // Both exist once the character is initialised.
    EffectCalculatorCollection& EffectCalculators() const { return *_effectCalculators; }
    ItemSlotCollection& ItemSlots() const { return *_itemSlots; }

    int Health() const { return _health; }
    bool IsDead() const { return _health == 0; }
    virtual int MaxHealth() const = 0;
    /// A hero's copy of its party's pool; 0 for an enemy.
    virtual float Stamina() const = 0;
    virtual int Mana() const = 0;

    /// Kills an enemy at once; with `selfKill` it leaves no drop. Not supported for heroes.
    virtual void Kill(bool selfKill) = 0;
    /// Advances the effects of a living character.
    void Tick(int64_t unixTime);
    virtual void DoHarm(const DamageData& damageData) = 0;
    virtual void ChangeMana(int amount) = 0;
    /// A hero is left with at least `min`. An enemy takes only healing.
    virtual void ChangeHealth(int amount, int min = 0) = 0;

    // Without effects. Only heroes grow, so only they read `levelsPlus` and `grade`.
    virtual int GetBaseAttack(DamageType type, int levelsPlus = 0, int grade = OwnGrade) const = 0;
    virtual int GetBaseResist(DamageType type, int levelsPlus = 0, int grade = OwnGrade) const = 0;

protected:
    /// Builds the item slot collection and the calculators.
    void OnInitialize() override;
    /// Builds every slot, which puts the effects of its item to work.
    void BuildItemSlots();
    /// Into the range from 0 to `cap`, which must not be negative.
    static int ClampToCap(int64_t amount, int cap);

    int _health = 0;

private:
    ICharacterDescription& _characterDescription;
    Ref<EffectCalculatorCollection> _effectCalculators;
    Ref<ItemSlotCollection> _itemSlots;
};

} // namespace Saltwake::Models
