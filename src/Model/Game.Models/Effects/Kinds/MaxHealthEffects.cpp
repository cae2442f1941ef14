#include "Model/Game.Models/Effects/Kinds/MaxHealthEffects.h"

#include "Model/Game.Models/Characters/ICharacter.h"

namespace Saltwake::Models {

void MultMaxHealthEffect::Apply() {
    PassiveEffect::Apply();
    if (!IsDestroyed() && GetDescription().Heal) Target()->ChangeHealth(Target()->MaxHealth(), 0);
}

void MultMaxHealthCalculator::OnCalculate(CalculatorResultBase& result) {
    SumCalculator::OnCalculate(result);
    // Here alone an empty text is the name of a source, and no effect is of that one.
    if (result.Source == "") result.Reset();
}

} // namespace Saltwake::Models
