/*
 * Picks the subclass for an emitter's "moving" node from its "type"; the object built then reads
 * its own numbers from that node.
 */
#include "Model/Game.Models/Projectiles/MovingBehaviourDescription.h"

namespace Saltwake::Models {

Ref<MovingBehaviourDescription> MovingBehaviourDescriptionFactory::Create(const RawNode& node) {
    using enum MovingBehaviourType;
    switch (ParseEnum<MovingBehaviourType>(node.GetString("type"), NameMatch::Exact)) {
    case Linear: return New<LinearMovingBehaviourDescription>(node);
    case AutoTarget: return New<AutoTargetMovingBehaviourDescription>(node);
    case Radial: return New<RadialMovingBehaviourDescription>(node);
    case Gravity: return New<GravityMovingBehaviourDescription>(node);
    case Curve: return New<CurveMovingBehaviourDescription>(node);
    case Target:
    case TargetPosition: return New<TargetMovingBehaviourDescription>(node);
    }
    // Each named kind returns above, so only a parsed value outside the enumeration gets here.
    throw ArgumentError("MovingBehaviourDescriptionFactory::Create");
}

} // namespace Saltwake::Models
