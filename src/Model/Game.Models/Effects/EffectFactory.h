#pragma once

#include "Model/Game.Models/Effects/Effect.h"

namespace Saltwake::Models {

/// Chooses the classes for an effect's "type". A type without any is an error.
namespace EffectFactory {

Ref<EffectDescription> CreateDescription(const RawNode& node, IContext& context);
Ref<Effect> CreateModel(const RawNode& initNode, EffectCategories& categories, EffectDescription& description,
                        IContext& context);

} // namespace EffectFactory

} // namespace Saltwake::Models
