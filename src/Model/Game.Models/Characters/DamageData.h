#pragma once

#include "Base/Enum.h"
#include "Model/BLFrameworkV3/Core/Link.h"
#include "Model/Game.Models/Library.h"

namespace Saltwake::Models {

class ICharacter;

enum class DamageType { Clean, Absolute, Melee, Range };
SALTWAKE_ENUM_NAMES(DamageType, Clean, Absolute, Melee, Range)

enum class EffectStatus { None, Poison, Bleeding, Fire, Stun };
SALTWAKE_ENUM_NAMES(EffectStatus, None, Poison, Bleeding, Fire, Stun)

/// One harm, as the damage pipelines hand it to `ICharacter::DoHarm`.
struct DamageData {
    /// Empty when nobody dealt it.
    Link<ICharacter> attacker = nullptr;
    DamageType damageType = DamageType::Clean;
    /// The status that the harm comes from.
    EffectStatus status = EffectStatus::None;
    int amount = 0;
    bool isCritical = false;
};

} // namespace Saltwake::Models
