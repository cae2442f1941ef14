/*
 * Applies an item's effects to a target, by the group that the caller names. Initialization
 * resolves the description's effect paths into collections, so a use only has to look its group
 * up. Use checks the actors, the stack and the cooldown, restarts the cooldown, creates and
 * applies the effects, and then raises the events. The owner given to SetOwner is the source of
 * the effects; without one, the target stands in for the length of the use.
 */
#include "Model/Game.Models/Items/UseItem.h"

#include "Base/Math.h"
#include "Base/ScopeExit.h"
#include "Model/BLFrameworkV3/Core/ContextBase.h"
#include "Model/BLFrameworkV3/Core/PathUtil.h"
#include "Model/Game.Models/BlEntityId.h"
#include "Model/Game.Models/Effects/Effect.h"
#include "Model/Game.Models/Effects/EffectCollection.h"
#include "Model/Game.Models/Heroes/Hero.h"
#include "Model/Game.Models/MapPoints/CurrentMapPoint.h"
#include "Model/Game.Models/Parties/CurrentHeroParty.h"

namespace Saltwake::Models {

namespace {

OrderedMap<EffectGroupType, std::vector<std::string>> ReadEffectGroups(const RawNode& node) {
    OrderedMap<EffectGroupType, std::vector<std::string>> groups;
    for (const RawNode& paths : node.GetSortedCollection()) {
        // A key that names no group is skipped without an error, so a misspelt group simply has no
        // effects.
        if (const auto group = TryParseEnum<EffectGroupType>(paths.Key()))
            groups.Set(*group, paths.ToStringArray());
    }
    return groups;
}

bool IsSpentByUse(ItemCategory category) {
    return category == ItemCategory::Consumable || category == ItemCategory::HeroUpgrade;
}

} // namespace

UseItemDescription::UseItemDescription(const RawNode& node, IContext& context)
    : InventoryItemDescription(node, context), Effects(ReadEffectGroups(node.GetNode("effects"))) {}

const std::vector<std::string>& UseItemDescription::GetEffects(EffectGroupType group) const {
    // Static, so that the returned reference stays valid when the group is absent.
    static const std::vector<std::string> none;
    const std::vector<std::string>* paths = Effects.Find(group);
    return paths ? *paths : none;
}

void UseItem::OnInitialize() {
    for (const auto& [group, paths] : Description().Effects) {
        std::vector<Link<EffectInstanceCollection>> collections;
        for (const std::string& path : paths) {
            collections.emplace_back(&PathUtil::GetModel<EffectInstanceCollection>(GetContext(), path));
        }
        _effectCollections.Add(group, std::move(collections));
    }
    _currentMapPoint = &GetContext().GetChild<CurrentMapPoint>(BlEntityId::CurrentMapPoint);
}

Json UseItem::Serialize() {
    return SerializeUtil::SetArgs(InventoryItem::Serialize(), {{"ts", _cooldownTs}});
}

void UseItem::SetOwner(ICharacter* owner) {
    _owner = owner;
}

// Gives the recharged share from 0 to 1, where 1 is fully recharged: 1000 ms into a cooldown of
// 4000 ms it is 0.25. The early return keeps a zero cooldown out of the division.
float UseItem::GetCooldown() const {
    if (Description().CooldownMs <= 0) return 1;
    const auto elapsed = static_cast<float>(GetContext().UtcNow() - _cooldownTs);
    return Math::Clamp01(elapsed / static_cast<float>(Description().CooldownMs));
}

bool UseItem::IsReady() const {
    return GetContext().UtcNow() >= _cooldownTs + Description().CooldownMs;
}

bool UseItem::IgnoresCooldown() const {
    return Description().Category == ItemCategory::Consumable && _currentMapPoint->IsSafePlace();
}

void UseItem::RequireAvailable(ICharacter& character) {
    if (character.Type() == CharacterType::Hero && !character.CheckAvailable()) {
        throw InvalidOperationError("hero.ReadyStatus != 2");
    }
}

AppliedEffects UseItem::Use(EffectGroupType group, ICharacter& target, EffectExtraData* data) {
    RequireAvailable(target);
    // A dead owner or target ends the use quietly and before the cooldown restarts, whereas an
    // empty stack is an error.
    if ((_owner && _owner->IsDead()) || target.IsDead()) return std::nullopt;
    if (Description().Stacked && GetAmount() == 0) throw InvalidOperationError("Amount == 0");
    if (!IsReady() && !IgnoresCooldown()) return std::nullopt;

    // The cooldown restarts even if the group turns out to have no effects; such a use raises no
    // event and spends no unit.
    _cooldownTs = GetContext().UtcNow();
    if (!HasEffects(group)) return std::nullopt;

    // What nobody wears, such as a potion, is used by the one who takes it.
    const bool borrowed = !_owner;
    if (borrowed) _owner = &target;
    // Runs on every way out, also when an effect or a handler throws, so that the item does not
    // keep a passing target as its owner.
    const ScopeExit giveBack([&] {
        if (borrowed) _owner = nullptr;
    });

    if (Description().Party) ApplyToRestOfParty(group, data);
    const UseItemHandlerArgs used = {.Group = group,
                                     .Data = data,
                                     .Owner = _owner,
                                     .Target = &target,
                                     .Effects = ApplyTemporaryEffects(group, target, data)};
    Call(Categories().Used, used);
    // Raised after Used, so the handlers of that event are called before the inventory is told to
    // take the unit away.
    if (IsSpentByUse(Description().Category)) Call(Categories().UseConsumable, {.Target = &target});
    return used.Effects;
}

void UseItem::ApplyToRestOfParty(EffectGroupType group, EffectExtraData* data) {
    for (Hero* hero : GetContext().GetChild<CurrentHeroParty>(BlEntityId::CurrentParty).Current().GetAll()) {
        // For an item that nobody wears, Owner() is the target by now, so this test keeps that
        // hero from getting the effects twice.
        if (hero != Owner() && !hero->IsDead()) ApplyTemporaryEffects(group, *hero, data);
    }
}

AppliedEffects UseItem::ApplyTemporaryEffects(EffectGroupType group, ICharacter& target,
                                              EffectExtraData* data) {
    if (!HasEffects(group)) return std::nullopt;

    AppliedEffects applied;
    for (const Link<EffectInstanceCollection>& effects : _effectCollections.At(group)) {
        // A use does not create permanent effects. A group that holds nothing else therefore gives
        // nullopt and not an empty list.
        if (effects->Description().Permanent) continue;
        if (!applied) applied.emplace();
        applied->emplace_back(&ApplyEffect(*effects, target, data));
    }
    return applied;
}

Effect& UseItem::ApplyEffect(EffectInstanceCollection& effects, ICharacter& target, EffectExtraData* data) {
    Effect& effect = effects.AddChild();
    if (data) effect.SetExtraData(data);
    effect.SetActors(Owner(), &target);
    effect.Apply();
    return effect;
}

} // namespace Saltwake::Models
