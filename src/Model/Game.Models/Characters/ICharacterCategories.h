#pragma once

#include "Model/BLFrameworkV3/Core/EventCategory.h"
#include "Model/Game.Models/Characters/DamageData.h"

#include <memory>

namespace Saltwake::Models {

struct EffectCalculatorCategories;
struct ItemSlotCategories;

/// What the events that every character raises carry. Each fills only the members that concern it.
struct CharacterHandlerArgs {
    /// `Died`, of an enemy: it leaves no drop.
    bool NoDrop = false;
    /// `HealthChanged`, and an enemy's `Damaged`.
    float OldHealth = 0;
    float NewHealth = 0;
    /// `Damaged`.
    Models::DamageData DamageData = {};
};

/// The events of heroes and enemies alike, and those of their item slots and calculators.
struct ICharacterCategories {
private:
    // Held apart, so that whoever listens to a character need not know items and effects.
    struct Parts;
    const std::shared_ptr<Parts> _parts;

public:
    ICharacterCategories();

    EventCategoryOf<CharacterHandlerArgs> Died;
    EventCategoryOf<CharacterHandlerArgs> HealthChanged;
    EventCategoryOf<CharacterHandlerArgs> Damaged;
    ItemSlotCategories& ItemSlots;
    EffectCalculatorCategories& EffectCalculator;
};

} // namespace Saltwake::Models
