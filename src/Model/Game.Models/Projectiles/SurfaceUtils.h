#pragma once

#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class EffectExtraData;
class ICharacter;
struct SurfaceVariant;

namespace SurfaceUtils {

/// Applies the variant's effects in order. Asking its requirement is for the caller.
void ApplyEffects(IContext& context, const SurfaceVariant& variant, ICharacter& owner, ICharacter& target,
                  EffectExtraData* extraData = nullptr);

} // namespace SurfaceUtils

} // namespace Saltwake::Models
