#pragma once

#include "Model/Game.Models/Associations/Association.h"

namespace Saltwake::Models {

class Trigger;

namespace AssociationFactory {

/// The kind that the "type" of `descNode` names exactly; the base kind for any other.
Ref<Association> Create(Trigger& trigger, const RawNode& initNode, const RawNode& descNode,
                        AssociationCategories& categories, IContext& context);

} // namespace AssociationFactory

} // namespace Saltwake::Models
