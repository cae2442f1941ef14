#pragma once

#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

enum class MovingBehaviourType { Linear, AutoTarget, Radial, Gravity, Curve, Target, TargetPosition };
SALTWAKE_ENUM_NAMES(MovingBehaviourType, Linear, AutoTarget, Radial, Gravity, Curve, Target, TargetPosition)

/// Something that a projectile leaves along its way each time it has flown `Distance`, if that is above 0.
struct TrailData {
    explicit TrailData(const RawNode& node)
        : Distance(node.GetFloat("distance")), Once(node.GetBool("once")) {}

    const float Distance;
    const bool Once;
};

/// An emitter's "moving": how its projectiles fly. The world does the moving; these are only the numbers.
struct MovingBehaviourDescription : Object {
    explicit MovingBehaviourDescription(const RawNode& node) : Node(node) {}

    const RawNode Node;
    const MovingBehaviourType Type = ParseEnum<MovingBehaviourType>(Node.GetString("type"));
    /// For the projectile's explosion emitter, and for its surface.
    const TrailData EmitterData{Node.GetNode("emitter")};
    const TrailData SurfaceData{Node.GetNode("surface")};
    /// The projectile turns with its direction.
    const bool Rotate = Node.GetBool("rotate", true);
    /// In seconds.
    const float LifeTime = Node.GetFloat("lifeTime", 5);
    const float StartSpeed = Node.GetFloat("startSpeed");
};

struct LinearMovingBehaviourDescription final : MovingBehaviourDescription {
    using MovingBehaviourDescription::MovingBehaviourDescription;

    const float Acceleration = Node.GetFloat("acceleration");
};

struct AutoTargetMovingBehaviourDescription final : MovingBehaviourDescription {
    using MovingBehaviourDescription::MovingBehaviourDescription;

    const float StartRadius = Node.GetFloat("startRadius", 1);
    const float DecreaseRadiusFactor = Node.GetFloat("decreaseRadiusFactor", 1.5f);
    const float SinFactor = Node.GetFloat("sinFactor", 15);
    const float Acceleration = Node.GetFloat("acceleration");
};

struct RadialMovingBehaviourDescription final : MovingBehaviourDescription {
    using MovingBehaviourDescription::MovingBehaviourDescription;

    const float StartRadius = Node.GetFloat("startRadius");
    const float FinalRadius = Node.GetFloat("finalRadius");
    const float FinalSpeed = Node.GetFloat("finalSpeed");
    const float Acceleration = Node.GetFloat("acceleration");
    const float RadiusIncrement = Node.GetFloat("radiusIncrement");
    const float Fluctuation = Node.GetFloat("fluctuation", 0.2f);
    const float FluctuationSpeed = Node.GetFloat("fluctuationSpeed", 1);
};

struct GravityMovingBehaviourDescription final : MovingBehaviourDescription {
    using MovingBehaviourDescription::MovingBehaviourDescription;

    const float GravityScale = Node.GetFloat("gScale", 10);
    const std::vector<float> Size = Node.GetFloatArray("size");
};

struct CurveMovingBehaviourDescription final : MovingBehaviourDescription {
    using MovingBehaviourDescription::MovingBehaviourDescription;

    const float Up = Node.GetFloat("up", 10);
};

/// For both `Target` and `TargetPosition`.
struct TargetMovingBehaviourDescription final : MovingBehaviourDescription {
    using MovingBehaviourDescription::MovingBehaviourDescription;

    const float Acceleration = Node.GetFloat("acceleration");
    const float StraightforwardModifier = Node.GetFloat("straightforward", 1);
};

namespace MovingBehaviourDescriptionFactory {

/// The kind that "type" names, in exactly its spelling.
Ref<MovingBehaviourDescription> Create(const RawNode& node);

} // namespace MovingBehaviourDescriptionFactory

} // namespace Saltwake::Models
