#pragma once

#include "Model/BLFrameworkV3/Core/DataSourceBase.h"
#include "Model/Game.Models/Projectiles/MovingBehaviourDescription.h"

namespace Saltwake::Models {

struct ProjectileDescription;

/// A simple emitter fires in its direction; the other kind looks for targets first.
enum class EmitterType { Simple, AutoTarget };
SALTWAKE_ENUM_NAMES(EmitterType, Simple, AutoTarget)

/// With `Parts` above 0, a shot goes in each of that many directions, which divide `Angle`.
struct SpreadData {
    explicit SpreadData(const RawNode& node)
        : Angle(node.GetFloat("angle")), Parts(node.GetInt("parts")),
          Direction(node.GetInt("direction", -1)) {}

    const float Angle;
    const int Parts;
    /// When above 0, the fixed angle of firing.
    const int Direction;
};

/// With `Amount` above 0, that many volleys, `Time` seconds apart.
struct SequenceData {
    explicit SequenceData(const RawNode& node) : Amount(node.GetInt("amount")), Time(node.GetFloat("time")) {}

    const int Amount;
    const float Time;
};

/// An entry of "emitters": something that fires projectiles, be it a weapon, an effect or an explosion.
struct EmitterDescription final : DescriptionBase {
    using DescriptionBase::DescriptionBase;

    const EmitterType Type = ParseEnum<EmitterType>(Node().GetString("type"));
    const std::string ProjectilePath = Node().GetString("projectile");
    const Ref<MovingBehaviourDescription> MovingBehaviour =
        MovingBehaviourDescriptionFactory::Create(Node().GetNode("moving"));
    /// The firing angles, in degrees, of a character that faces left and of one that faces right.
    const float LeftDirection = Node().GetFloat("leftDirection", 180);
    const float RightDirection = Node().GetFloat("rightDirection", 0);
    /// The emitter is removed once it has fired.
    const bool Once = Node().GetBool("once");
    const Models::SpreadData SpreadData{Node().GetNode("spread")};
    const Models::SequenceData SequenceData{Node().GetNode("sequence")};
    const bool CollideWithTargetOnly = Node().GetBool("collideWithTargetOnly");
    /// When above 0, how deep a chain of emitters started by projectiles may go.
    const int MaxGeneration = Node().GetInt("maxGeneration");

    // How targets are looked for.
    const float Range = Node().GetFloat("range");
    /// The whole cone, in degrees; 0.1 or less is no limit.
    const float AngleLimit = Node().GetFloat("angleLimit", 160);
    const bool EmitIfTargetExist = Node().GetBool("emitIfTargetExist");
    const int MaxTargets = Node().GetInt("maxTargets", 1);
    const bool SeeThroughWall = Node().GetBool("seeThroughWall");

    /// Resolved on first use.
    ProjectileDescription& GetProjectileDescription() const;

private:
    mutable ProjectileDescription* _projectile = nullptr;
};

struct EmitterDataSource final : DataSourceOf<EmitterDescription> {
    using DataSourceOf::DataSourceOf;
};

} // namespace Saltwake::Models
