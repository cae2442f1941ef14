#pragma once

#include "World/Game.World/Characters/Npcs/FsmControlComponentBase.h"

namespace Saltwake::Models {
struct CharacterHandlerArgs;
struct EffectCalculatorHandlerArgs;
} // namespace Saltwake::Models

namespace Saltwake::World {

/// A control component that listens to the enemy's model for as long as it is enabled.
class HitFsmControlComponentBase : public FsmControlComponentBase {
public:
    void OnEnable() override;
    void OnDisable() override;

protected:
    virtual void Subscribe() = 0;
    virtual void Unsubscribe() = 0;

    /// Already staggering, or in the middle of a blow.
    bool IsBusy() const;
    /// Casting, summoning, dodging or dashing, which an ordinary hit does not interrupt.
    bool IsSteadfast() const;
    /// Sends "Damage" if the enemy has lost health and lives.
    void Stagger(const CharacterHandlerArgs& args) const;

private:
    void Initialize() final { Subscribe(); }
};

/// Sends "Damage" for a hit that staggers, "Pursuit" for damage over time from a hero that the enemy has not
/// seen, and "Death" or "Suicide".
class HealthChangeFsmControlComponent final : public HitFsmControlComponentBase {
public:
    static constexpr std::string_view Death = "Death";
    static constexpr std::string_view Suicide = "Suicide";

private:
    void Subscribe() override;
    void Unsubscribe() override;
    void OnHealthChange(const CharacterHandlerArgs& args);
    void OnDie(const CharacterHandlerArgs& args);
};

/// Sends "Damage" for a hit by an attacker that pierces armour, even through a raised block.
class ArmorPiercingFsmControlComponent final : public HitFsmControlComponentBase {
    void Subscribe() override;
    void Unsubscribe() override;
    void OnDamaged(const CharacterHandlerArgs& args);
};

/// Sends "Stun" when the enemy is stunned.
class LooseControlFsmControlComponent final : public FsmControlComponentBase {
    void Initialize() override;
    void OnComponentDestroy() override;
    void OnEffectAdd(const EffectCalculatorHandlerArgs& args);
};

} // namespace Saltwake::World
