/*
 * Sets up what characters have in common, their item slots and effect calculators, and passes time
 * on to the calculators. `OnInitialize` creates both from the character's own node, so it has to
 * run before `BuildItemSlots` or `Tick`.
 */
#include "Model/Game.Models/Characters/ICharacter.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"
#include "Model/Game.Models/ItemSlots/ItemSlot.h"

namespace Saltwake::Models {

struct ICharacterCategories::Parts {
    ItemSlotCategories ItemSlots;
    EffectCalculatorCategories EffectCalculator;
};

// The other two members are set from `_parts`, so it must be declared before them: members are
// initialized in the order of declaration, not of this list.
ICharacterCategories::ICharacterCategories()
    : _parts(std::make_shared<Parts>()), ItemSlots(_parts->ItemSlots),
      EffectCalculator(_parts->EffectCalculator) {}

ICharacter::ICharacter(const RawNode& initNode, ICharacterDescription& description, IContext& context)
    : ReferentialModel(initNode, description, context), _characterDescription(description) {}

void ICharacter::OnInitialize() {
    IContext& context = GetContext();
    _itemSlots = New<ItemSlotCollection>(InitNode().GetNode("slots"), CommonCategories().ItemSlots, *this,
                                         context, *_characterDescription.ItemSlots);
    AddChild(_itemSlots);

    // Only the items of heroes are ever upgraded, so an enemy's calculators need not watch for that.
    ICharacter* wearer = Type() == CharacterType::Hero ? this : nullptr;
    _effectCalculators = New<EffectCalculatorCollection>(InitNode().GetNode("calc"), wearer,
                                                         CommonCategories().EffectCalculator, context,
                                                         context.GetDataSources().GetChild(BlEntityId::Calc));
    AddChild(_effectCalculators);
    _effectCalculators->Initialize();
    _effectCalculators->SetOwner(*this);
}

void ICharacter::BuildItemSlots() {
    // The vector is dropped; the call is made for the walk over the collection.
    _itemSlots->GetSortedCollection().ToVector();
}

void ICharacter::Tick(int64_t unixTime) {
    // Once the character is dead its calculators get no more ticks.
    if (!IsDead()) _effectCalculators->Tick(unixTime);
}

int ICharacter::ClampToCap(int64_t amount, int cap) {
    // `std::clamp` is undefined when the upper bound lies below the lower, so a negative cap has
    // to be refused first.
    if (cap < 0) throw ArgumentError(fmt::format("A cap of health or mana is negative: {}", cap));
    // The wide `amount` lets a sum beyond the range of `int` arrive whole, and the clamped result
    // fits the cast. With a cap of 100, 130 gives 100 and -5 gives 0.
    return static_cast<int>(std::clamp<int64_t>(amount, 0, cap));
}

} // namespace Saltwake::Models
