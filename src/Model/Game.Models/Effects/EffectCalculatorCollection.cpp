/*
 * Routes a character's effects and questions to the calculator of the right type, and ticks only
 * the calculators that have something to do. OnInitialize fills two tables over the same
 * calculators: one indexed by type for routing, one in sorted order for walking, with the flags in
 * _awake parallel to the second. It has to run before SetOwner, AddEffect or Answer, which find no
 * calculators until then. Between ticks a calculator reports new work through Wake, giving its
 * position in the sorted table.
 */
#include "Model/Game.Models/Effects/EffectCalculatorCollection.h"

#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/SerializeUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Characters/ICharacter.h"
#include "Model/Game.Models/Effects/EffectCalculatorFactory.h"
#include "Model/Game.Models/Items/EquipItem.h"
#include "Model/Game.Models/Items/ItemCollection.h"

namespace Saltwake::Models {

EffectCalculatorCollection::EffectCalculatorCollection(const RawNode& initNode, ICharacter* character,
                                                       EffectCalculatorCategories& categories,
                                                       IContext& context, IDataSource& dataSource)
    : ReferentialCollectionBase(initNode, categories, context, dataSource), _character(character) {}

void EffectCalculatorCollection::OnInitialize() {
    _calculators.reserve(_calcByType.size());
    for (EffectCalculator& calculator : GetSortedCollection()) {
        EffectCalculator*& entry = _calcByType[static_cast<size_t>(calculator.Description().Type)];
        if (entry) throw ArgumentError("Two calculators of the type " + calculator.Key());
        entry = &calculator;
        // The position in this list is handed to the calculator below and also indexes _awake, so
        // the order must not change afterwards.
        _calculators.emplace_back(&calculator);
    }
    // Sized before the loop below, because a calculator loaded with effects calls Wake from within
    // WakeFromNowOn.
    _awake.assign(_calculators.size(), false);
    for (size_t position = 0; position < _calculators.size(); ++position)
        _calculators[position]->WakeFromNowOn(*this, position);

    if (!_character) return;
    auto& items = GetContext().GetChild<ItemCollection>(BlEntityId::Items);
    // An upgrade or enchantment changes what an item-scaled effect counts for without adding or
    // removing any effect, so the calculators would otherwise keep a stale answer.
    items.Attach(items.Categories().Upgraded, this, &EffectCalculatorCollection::OnItemUpgrade);
    items.Attach(items.Categories().EnchantmentChanged, this, &EffectCalculatorCollection::OnItemUpgrade);
}

Ref<EffectCalculator> EffectCalculatorCollection::Factory(const RawNode& modelInitNode,
                                                          EffectCalculatorDescription& description) {
    return EffectCalculatorFactory::CreateModel(modelInitNode, Categories(), description, GetContext());
}

void EffectCalculatorCollection::OnItemUpgrade(const CoreParams& params) {
    if (params.ModelPath.Get<EquipItem>()->Owner() != _character) return;
    // Marks them all, since the event does not tell which calculators hold effects of this item.
    for (EffectCalculator* calculator : _calculators) calculator->SetNeedsToCalculate();
}

void EffectCalculatorCollection::SetOwner(ICharacter& owner) {
    for (EffectCalculator* calculator : _calculators) calculator->SetOwner(owner);
}

EffectCalculator& EffectCalculatorCollection::CalcByType(EffectCalculatorType type) const {
    const auto index = static_cast<size_t>(type);
    if (index >= _calcByType.size() || !_calcByType[index])
        throw KeyNotFoundError("No calculator of the type " + EnumName(type));
    return *_calcByType[index];
}

bool EffectCalculatorCollection::AddEffect(Effect& effect) {
    return CalcByType(effect.Description().CalculatorType).AddEffect(effect);
}

void EffectCalculatorCollection::Answer(CalculatorResultBase& request) const {
    // Calculate writes nothing into the request when no effect is held, so a request used twice
    // would keep its former answer without this.
    request.Reset();
    CalcByType(request.Calculator).Calculate(request);
}

std::vector<Effect*> EffectCalculatorCollection::Find(const EffectDescription& description) const {
    const auto index = static_cast<size_t>(description.CalculatorType);
    // A type without a calculator holds nothing, so the answer is an empty list, where AddEffect
    // and Answer throw through CalcByType.
    if (index >= _calcByType.size() || !_calcByType[index]) return {};
    return _calcByType[index]->Find(description);
}

std::vector<Effect*> EffectCalculatorCollection::FindAll(bool (*matches)(const Effect&)) const {
    std::vector<Effect*> found;
    for (const EffectCalculator* calculator : _calculators) {
        // Disabled effects are offered too, so a permanent one that waits behind a higher rate is
        // also found.
        for (Effect* effect : calculator->Effects()) {
            if (matches(*effect)) found.push_back(effect);
        }
    }
    return found;
}

std::vector<Effect*> EffectCalculatorCollection::FindPartyEffects() const {
    return FindAll([](const Effect& effect) {
        return effect.Description().IsPartyEffect && effect.Description().Permanent;
    });
}

std::vector<Effect*> EffectCalculatorCollection::FindSharedEffects() const {
    return FindAll([](const Effect& effect) { return effect.IsShared(); });
}

std::vector<Effect*> EffectCalculatorCollection::FindTemporaryEffects() const {
    return FindAll([](const Effect& effect) { return !effect.Description().Permanent; });
}

void EffectCalculatorCollection::RemoveAllTemporaryEffects(bool includeBuff) {
    for (EffectCalculator* calculator : _calculators) calculator->RemoveAllTemporaryEffects(includeBuff);
}

void EffectCalculatorCollection::Tick(int64_t unixTime) {
    // A calculator woken by the tick of one before it is ticked in the same pass, as when all were.
    for (size_t position = 0; position < _calculators.size(); ++position) {
        if (!_awake[position]) continue;
        EffectCalculator& calculator = *_calculators[position];
        calculator.Tick(unixTime);
        // Asked anew rather than cleared, because held effects need the next tick as well. When
        // the last effect goes during a tick, the pending copy keeps the calculator awake once
        // more; that next tick takes the empty list, and the flag falls to false.
        _awake[position] = calculator.HasToTick();
    }
}

Json EffectCalculatorCollection::Serialize() {
    Json state = SerializeUtil::Dict();
    for (const std::string& key : GetDataSource().Node().GetSortedKeys()) {
        auto* calculator = Cast<EffectCalculator>(FindCreated(key));
        // A calculator that was never created has no state of its own to write, so what was loaded
        // for it is passed on unchanged. One that exists but holds no effects is left out of the
        // result.
        if (!calculator) SerializeUtil::SetArg(state, key, InitNode().GetNode(key).RawData());
        else if (calculator->EffectCount() > 0) SerializeUtil::SetArg(state, key, calculator->Serialize());
    }
    return state;
}

} // namespace Saltwake::Models
