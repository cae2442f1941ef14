#pragma once

#include "Model/Game.Models/Effects/EffectCalculator.h"

namespace Saltwake::Models {

/// Chooses the classes for a key of "calc". A key without any is an error.
namespace EffectCalculatorFactory {

Ref<EffectCalculatorDescription> CreateDescription(const RawNode& node, IContext& context);
Ref<EffectCalculator> CreateModel(const RawNode& initNode, EffectCalculatorCategories& categories,
                                  EffectCalculatorDescription& description, IContext& context);

} // namespace EffectCalculatorFactory

} // namespace Saltwake::Models
