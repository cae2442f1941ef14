#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Characters/DamageData.h"
#include "Model/Game.Models/Effects/EffectType.h"

namespace Saltwake::Models {

/// An entry of "effects": the keys that all kinds share.
struct EffectDescription : DescriptionBase {
    static constexpr std::string_view DefaultSource = "default";

    EffectDescription(const RawNode& node, IContext& context);

    void Initialize() override;

    /// Serves one calculation, and is then destroyed.
    const bool Once = Node().GetBool("once");
    /// A permanent effect that the current party shares among its heroes, or a cure that reaches them all.
    const bool IsPartyEffect = Node().GetBool("party");
    const int DurationMs = Node().GetInt("duration");
    const bool Permanent = Node().GetBool("permanent");
    /// A temporary effect that outlasts the usual removal of temporary effects.
    const bool Buff = Node().GetBool("buff");
    /// Acts on its owner when the target is of the other faction.
    bool TargetSelf = Node().GetBool("self");
    /// How many refreshes the stack counter counts.
    const int MaxStackNum = Node().GetInt("maxStackNum");
    const EffectType Type = ParseEnum<EffectType>(Node().GetString("type"));
    /// The group within the calculator. In a rated one only the effect with the highest `Rate` counts.
    const std::string Source = Node().GetString("source", DefaultSource);
    const int Rate = Node().GetInt("rate");
    /// The period of the kinds that act over time.
    const int64_t TickRateMs = Node().GetLong("tick");
    const EffectCalculatorType CalculatorType = Node().GetEnum("calc", EffectCalculatorType::SpawnEmitter);
    /// Asked once, on application; it decides whether a calculator takes the effect.
    Ref<IRequirement> CastRequirement;

protected:
    /// "status", which must be there.
    EffectStatus ReadStatus() const;
    /// "damageType" by its exact name; `Absolute` when it is missing or empty.
    DamageType ReadOptionalDamageType() const;
};

/// The base of the kinds whose "amount" is a whole number: health, stamina or rating points.
struct PointsEffectDescription : EffectDescription {
    using EffectDescription::EffectDescription;

    const int Amount = Node().GetInt("amount");
};

/// The base of the kinds whose "amount" is a fraction: 0.1 is a tenth more.
struct FractionEffectDescription : EffectDescription {
    using EffectDescription::EffectDescription;

    const float Amount = Node().GetFloat("amount");
};

struct EffectDataSource final : DataSourceBase<EffectDescription> {
    using DataSourceBase::DataSourceBase;

private:
    Ref<EffectDescription> Factory(const RawNode& partialNode) override;
};

} // namespace Saltwake::Models
