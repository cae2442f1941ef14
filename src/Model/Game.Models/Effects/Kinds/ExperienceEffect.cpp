/*
 * Adds the amount to the target as a Hero, then destroys the effect at once.
 */
#include "Model/Game.Models/Effects/Kinds/ExperienceEffect.h"

#include "Model/Game.Models/Heroes/Hero.h"

namespace Saltwake::Models {

void ExperienceEffect::Apply() {
    Effect::Apply();
    CastTo<Hero>(Deref(Target())).AddExperience(GetDescription().Amount);
    Destroy();
}

} // namespace Saltwake::Models
