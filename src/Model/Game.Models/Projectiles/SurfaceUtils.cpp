/*
 * Turns each path of a surface variant into a new effect, prepares it and applies it before going
 * on to the next.
 */
#include "Model/Game.Models/Projectiles/SurfaceUtils.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Projectiles/SurfaceDescription.h"

namespace Saltwake::Models {

void SurfaceUtils::ApplyEffects(IContext& context, const SurfaceVariant& variant, ICharacter& owner,
                                ICharacter& target, EffectExtraData* extraData) {
    for (const std::string& path : variant.Effects) {
        Effect& effect = PathUtil::GetModel<EffectInstanceCollection>(context, path).AddChild();
        // Extra data and actors go in before `Apply`, which takes no arguments of its own.
        effect.SetExtraData(extraData);
        effect.SetActors(&owner, &target);
        effect.Apply();
    }
}

} // namespace Saltwake::Models
