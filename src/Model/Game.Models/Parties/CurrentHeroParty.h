#pragma once

#include "Model/Game.Models/Parties/HeroParty.h"

#include <optional>

namespace Saltwake::Models {

class ICharacter;

struct CurrentHeroPartyHandlerArgs {
    HeroParty* NewParty = nullptr;
    HeroParty* OldParty = nullptr;
};

struct CurrentHeroPartyCategories {
    EventCategory Selected;
    EventCategory PartyWasSet;
    EventCategory PartyWasUnset;
    EventCategoryOf<CurrentHeroPartyHandlerArgs> Updated;
};

/// An occupied slot: its number among the occupied ones, and its index in the party.
struct VisibleSlot {
    int virtualIdx;
    int realIdx;
};

/// Which party is in play and which of its heroes the player controls, with what belongs to the party rather
/// than to one hero: the stamina pool, the mana for hits and the shared effects.
///
/// It does not change the selection when a hero dies; that is for the world.
class CurrentHeroParty final : public ModelBase {
public:
    static constexpr int MaxStamina = 140;
    /// How long replenishment waits after a stamped change.
    static constexpr int64_t StaminaReplenishTimeMs = 1000;
    /// Per second.
    static constexpr float ReplenishStaminaRate = 30;

    CurrentHeroParty(const RawNode& initNode, CurrentHeroPartyCategories& categories, IContext& context);

    /// Fired with the old and the new value, also when they are equal.
    Signal<float, float> StaminaChanged;

    CurrentHeroPartyCategories& Categories() const { return _categories; }

    HeroParty& Current() const { return *_current; }
    /// The party must have a hero.
    void SetCurrent(HeroParty& heroParty);
    bool CheckIsAnybodyAlive() const;
    bool IsInParty(const ICharacter* character) const;
    /// Buffs stay.
    void RemoveAllTemporaryEffectsFromHeroes();

    int CurrentSlotIdx() const { return _currentSlotIdx; }
    /// Null while the selected slot is empty.
    Hero* CurrentHero() const;
    std::vector<VisibleSlot> GetVSlots() const;
    int GetHeroVIdx(const Hero& hero) const;
    /// With `call`, a change raises `Selected`.
    void Select(int slotIdx, bool call);
    /// Does nothing unless that visible slot holds a living hero.
    void SelectVSlot(int vIdx, bool call);
    /// As the server selects: without an event, and failing unless the slot holds a living hero.
    void SelectServer(int slotIdx);
    /// Moves the selection off an empty slot.
    void SetSafeSlot();

    /// Replenishes stamina and ticks the living heroes.
    void Tick(int64_t unixTime);

    /// Not saved: the first tick after a load fills it.
    float Stamina() const { return _stamina; }
    /// A cost is lessened by the current hero's rating. `saveLastTime` holds replenishment back.
    void ChangeStamina(float amount, bool saveLastTime);
    /// The heroes' copies follow only with the next `ChangeStamina`.
    void SetMaxStamina();

    // Without a source, the effects of all sources count.
    float GetStaminaConsumptionRating(const Hero& hero, const std::optional<std::string>& source = {}) const;
    float GetManaByHitRating(const Hero& hero, const std::optional<std::string>& source = {}) const;
    int GetManaByHitAmount(const Hero& hero, const std::optional<std::string>& source = {}) const;
    /// For the current hero.
    int GetManaByHitAmount() const;
    /// The current hero gets the mana for its hits, and each other hero a third of that.
    void RestoreMana(int hitsAmount, float mult = 1);

    Json Serialize() override;

private:
    void OnInitialize() override;

    bool IsAboutCurrent(const CoreParams& params) const;
    void OnHeroSet(const CoreParams& params, const HeroPartyHandlerArgs& args);
    void OnHeroUnset(const CoreParams& params, const HeroPartyHandlerArgs& args);
    void OnHeroUpdate(const CoreParams& params);
    void OnEffectApply(const CoreParams& params);
    void OnEffectDestroy(const CoreParams& params);
    void OnHeroDie(const CoreParams& params);
    void OnHeroResurrect(const CoreParams& params);

    CurrentHeroPartyCategories& _categories;
    Link<HeroParty> _current;
    int _currentSlotIdx = InitNode().GetInt("idx");
    float _stamina = 0;
    int64_t _lastStaminaChangedTs = 0;
    int64_t _lastUnixTime = 0;
};

} // namespace Saltwake::Models
