#pragma once

#include "Model/Game.Models/Parties/ConsumableSlot.h"

#include <array>

namespace Saltwake::Models {

class Hero;

struct HeroPartyDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    void Initialize() override;

    Ref<ConsumableSlotDataSource> ConsumablesSlots;
};

struct HeroPartyDataSource final : DataSourceOf<HeroPartyDescription> {
    using DataSourceOf::DataSourceOf;
};

struct HeroPartyHandlerArgs {
    int SlotIdx = 0;
    /// Who came, for `Set`; who left, if anybody, for `Unset`.
    Models::Hero* Hero = nullptr;
    /// Whom `Set` replaced, if anybody.
    Models::Hero* OldHero = nullptr;
};

struct HeroPartyCategories {
    EventCategoryOf<HeroPartyHandlerArgs> Set;
    EventCategoryOf<HeroPartyHandlerArgs> Unset;
    EventCategory Updated;
    ConsumableSlotCategories ConsumablesSlots;
};

/// A line-up of up to three heroes with its consumable slots. It can be changed only in a safe place.
class HeroParty final : public ReferentialModelBase<HeroPartyCategories, HeroPartyDescription> {
public:
    static constexpr int Max = 3;

    using ReferentialModelBase::ReferentialModelBase;

    /// By slot; an empty slot holds none.
    const std::array<Link<Hero>, Max>& Characters() const { return _characters; }
    /// The heroes of the occupied slots, in slot order: `for (Hero* hero : party.GetAll())`.
    std::vector<Hero*> GetAll() const;
    int Count() const;
    bool IsCurrent() const;

    /// Does not look at the other slots, so a hero can sit in two.
    void Set(int toSlotIdx, Hero& hero);
    /// The current party cannot lose its last hero.
    void Unset(int slotIdx);

    // The consumable slots.
    ConsumableSlot& GetSlot(int index) const;
    UseItem* GetSlotItem(int index) const { return GetSlot(index).GetItem(); }
    bool IsSlotEmpty(int index) const { return GetSlot(index).IsEmpty(); }
    bool IsSlotAvailable(int index) const { return GetSlot(index).IsAvailable(); }
    Sequence<ConsumableSlot> GetSlots() const { return _consumableSlots->GetSortedCollection(); }

    Json Serialize() override;

private:
    void OnInitialize() override;

    bool IsInSafePlace() const;
    /// Empties the slot and gives who was in it.
    Hero* Vacate(int slotIdx);

    std::array<Link<Hero>, Max> _characters;
    Ref<ConsumableSlotCollection> _consumableSlots;
};

class HeroPartyCollection final
    : public ReferentialCollectionOf<HeroParty, HeroPartyCategories, HeroPartyDescription> {
public:
    using ReferentialCollectionOf::ReferentialCollectionOf;
};

} // namespace Saltwake::Models
