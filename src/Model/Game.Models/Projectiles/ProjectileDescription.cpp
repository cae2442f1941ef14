/*
 * Resolves the effect paths on the first call and hands out the same list afterwards.
 */
#include "Model/Game.Models/Projectiles/ProjectileDescription.h"

#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/Effects/EffectDescription.h"

namespace Saltwake::Models {

const std::vector<EffectDescription*>& ProjectileDescription::GetEffectDescriptions() const {
    // The size of the cache doubles as the next index, so the pointers keep the order of
    // `Effects`.
    while (_effectDescriptions.size() < Effects.size()) {
        const std::string& path = Effects[_effectDescriptions.size()];
        _effectDescriptions.push_back(&*PathUtil::GetDescription<EffectDescription>(GetContext(), path));
    }
    return _effectDescriptions;
}

} // namespace Saltwake::Models
