/*
 * Announces an effect as added, then at once as removed, and refuses to hold it.
 */
#include "Model/Game.Models/Effects/CalculatorBases.h"

namespace Saltwake::Models {

bool AnnouncingCalculator::TryToAdd(Effect& effect) {
    Call(Categories().EffectAdded, {.AddedEffect = &effect});
    Call(Categories().EffectRemoved, {.RemovedEffect = &effect});
    return false;
}

} // namespace Saltwake::Models
