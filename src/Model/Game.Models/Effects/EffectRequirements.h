#pragma once

#include "Model/BLFrameworkV3/Essentials/Random.h"
#include "Model/Game.Models/Characters/CharacterTypes.h"
#include "Model/Game.Models/Common/CompareRequirement.h"
#include "Model/Game.Models/Effects/Effect.h"

namespace Saltwake::Models {

/// Passes by a draw from the saved stream "effectReq".
class ProbabilityRequirement : public Requirement {
public:
    static constexpr std::string_view StaticType = "eProbability";
    ProbabilityRequirement(const RawNode& node, IContext& context);

    bool Check() override { return Draw(0); }

protected:
    bool Draw(float bonus) { return _rnd->NextDouble() < _probability + bonus; }

private:
    double _probability = Node().GetFloat("probability");
    Link<IRandom> _rnd;
};

/// The same for inflicting a status. It counts the bonus of the hero in control, whoever owns the effect.
class ApplyStatusProbabilityRequirement final : public ProbabilityRequirement {
public:
    static constexpr std::string_view StaticType = "eStatusProbability";
    using ProbabilityRequirement::ProbabilityRequirement;

    bool Check() override;

private:
    EffectStatus _status = ParseEnum<EffectStatus>(Node().GetString("status"));
};

/// The base of the kinds that test the circumstances of one application, and so cannot be asked without them.
template <class TBase = Requirement>
class ApplicationRequirement : public TBase {
public:
    using TBase::TBase;

    bool Check() final { throw NotSupportedError(this->Type() + " needs the arguments of an effect"); }

private:
    bool CheckWith(const RequirementArgs& args) final { return IsMet(args.As<EffectHandlerArgs>()); }
    virtual bool IsMet(const EffectHandlerArgs& args) const = 0;
};

/// The owner, or with "target" the target, holds an effect of the entry at "effect".
class HasEffectRequirement final : public ApplicationRequirement<> {
public:
    static constexpr std::string_view StaticType = "eHasEffect";
    HasEffectRequirement(const RawNode& node, IContext& context);

private:
    bool IsMet(const EffectHandlerArgs& args) const override;

    const EffectDescription& _effectDescription;
    bool _target = Node().GetBool("target");
};

/// The hit is a swing that struck at least "mult" characters.
class MultHitRequirement final : public ApplicationRequirement<> {
public:
    static constexpr std::string_view StaticType = "eMultHit";
    using ApplicationRequirement::ApplicationRequirement;

    const int Mult = Node().GetInt("mult");

private:
    bool IsMet(const EffectHandlerArgs& args) const override;
};

/// A no-damage effect says that the owner has gone unharmed for long enough.
class NoDamageRequirement final : public ApplicationRequirement<> {
public:
    static constexpr std::string_view StaticType = "eNoDamage";
    using ApplicationRequirement::ApplicationRequirement;

private:
    bool IsMet(const EffectHandlerArgs& args) const override;
};

/// Compares the owner's health with a fraction of its maximum.
class OwnerHealthRequirement final : public ApplicationRequirement<CompareRequirement> {
public:
    static constexpr std::string_view StaticType = "eOwnerHealth";
    using ApplicationRequirement::ApplicationRequirement;

private:
    bool IsMet(const EffectHandlerArgs& args) const override;

    float _healthFactor = Node().GetFloat("health");
};

/// Compares the target's health with a number of points; unlike the owner's, it is no fraction.
class TargetHealthRequirement final : public ApplicationRequirement<CompareRequirement> {
public:
    static constexpr std::string_view StaticType = "eHealth";
    using ApplicationRequirement::ApplicationRequirement;

private:
    bool IsMet(const EffectHandlerArgs& args) const override;

    float _health = Node().GetFloat("health");
};

/// The hit is a projectile's, and the way that it flew compares with "distance".
class ProjectileRangeRequirement final : public ApplicationRequirement<CompareRequirement> {
public:
    static constexpr std::string_view StaticType = "eRange";
    using ApplicationRequirement::ApplicationRequirement;

private:
    bool IsMet(const EffectHandlerArgs& args) const override;

    float _distance = Node().GetFloat("distance");
};

/// The target is of the "subType": a boss, an elite or neither.
class TargetTypeRequirement final : public ApplicationRequirement<> {
public:
    static constexpr std::string_view StaticType = "eType";
    using ApplicationRequirement::ApplicationRequirement;

private:
    bool IsMet(const EffectHandlerArgs& args) const override;

    CharacterSubType _characterSubType = ParseEnum<CharacterSubType>(Node().GetString("subType"));
};

} // namespace Saltwake::Models
