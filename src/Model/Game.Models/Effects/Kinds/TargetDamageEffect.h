#pragma once

#include "Model/Game.Models/Effects/CalculatorBases.h"
#include "Model/Game.Models/Effects/EffectBases.h"

namespace Saltwake::Models {

struct TargetDamageEffectDescription final : PointsEffectDescription {
    static constexpr std::string_view AltReq = "altRequirement";

    using PointsEffectDescription::PointsEffectDescription;

    void Initialize() override;

    /// Above 0, the damage is that of the owner's weapon times this, instead of the amount.
    const float Mult = Node().GetFloat("mult");
    const bool HasAltRequirement = Node().HasKey(AltReq);
    const Models::DamageType DamageType =
        ParseEnum<Models::DamageType>(Node().GetString("damageType"), NameMatch::Exact);
    /// Takes the amount's place when `AltDamageRequirement` is met.
    const int AmountAlt = Node().GetInt("amountAlt");
    Ref<IRequirement> AltDamageRequirement;
};

/// The effect of every hit. It deals its damage whatever the cast requirement says, and is never held.
class TargetDamageEffect final : public EffectOf<TargetDamageEffectDescription> {
public:
    using EffectOf::EffectOf;

    static float CalculateDamage(const TargetDamageEffectDescription& description, int grade, int enchantment,
                                 bool amountAlt, float mult);

    void Apply() override;

private:
    int GetHitDamage();
    float GetWeaponShare() const;
    float GetOwnDamage();
};

using TargetDamageCalculatorDescription = EffectCalculatorDescription;

class TargetDamageCalculator final : public AnnouncingCalculator {
public:
    using AnnouncingCalculator::AnnouncingCalculator;
};

} // namespace Saltwake::Models
